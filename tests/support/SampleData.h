#pragma once
// The sample resource tree (data/sample) mounted at the repository's root, as CTest names it in
// TARVANE_SAMPLE_DATA. False when the variable is not set or the folder cannot be mounted.
#include <cstdlib>

#include "engine/io/Repository.h"

namespace TestSupport {

inline bool MountSampleData() {
    const char* folder = std::getenv("TARVANE_SAMPLE_DATA");
    return folder && xIo::xRepository::Mount(folder, "/");
}

}  // namespace TestSupport
