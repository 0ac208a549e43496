; The game's first load: one slide over the background.
@background
@stretch
@showlegal
slide1.dds
