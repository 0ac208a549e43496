; The main sample campaign's loading screen.
slide2.dds
