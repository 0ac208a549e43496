; The screen while a mission closes: the background alone.
@background
background.dds
