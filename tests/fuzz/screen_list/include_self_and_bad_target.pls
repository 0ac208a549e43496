@include single_mission.pls
@include fuzz.pls
@target 1 x
@slideshow
slide1.dds ; c
