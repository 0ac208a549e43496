// The host: fills the registries in the order of the subsystems and runs the main job.
#include <cstdio>

#include "engine/platform/ProfileFolder.h"

int main() {
    xIo::ProfileName("Tarvane2");
    std::printf("Tarvane host\nprofile folder: %s\n", xIo::ProfilePath().c_str());
    return 0;
}
