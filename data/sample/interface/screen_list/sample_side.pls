; The side sample campaign's loading screen.
slide3.dds
