; The loading screen of a multiplayer mission: the shared slides, with tips.
@include common.pls
@slideshow 5
@showtips
