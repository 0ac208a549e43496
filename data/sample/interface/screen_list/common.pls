; Slides several lists share.
slide1.dds
slide2.dds
@!shuffle
