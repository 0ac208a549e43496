#pragma once
// What the application's tests share: the host's registrations (made once per process: the
// interface's windows register once) and the sample's resources mounted at the root.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Game/engine_control/GamePreloadManager.h"
#include "engine/io/Repository.h"
#include "host/Register.h"

namespace EngineControlTest {

inline void RegisterOnce() {
    static const bool registered = [] {
        Host::Register();
        Game::RegisterEngineControl();
        return true;
    }();
    (void)registered;
}

// The sample's folder (TARVANE_SAMPLE_DATA), or null when the test runs without it.
inline const char* SampleFolder() { return std::getenv("TARVANE_SAMPLE_DATA"); }

inline bool MountSample() {
    const char* sample = SampleFolder();
    return sample && xIo::xRepository::Mount(sample, "/");
}

}  // namespace EngineControlTest
