slide2.dds
@nonsense setting
