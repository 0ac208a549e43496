; The loading screen of a single mission: the shared slides, drawn at their size, with tips.
@include common.pls
@slideshow 5
@target 320 240
@showtips
@showlogo
slide3.dds ; shown last
