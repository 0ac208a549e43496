@slideshow=4
@tipshow 7
slide1.dds
