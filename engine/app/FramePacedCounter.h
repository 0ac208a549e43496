#pragma once
// The game's clock paced by the application's frames: while one lives, the platform's performance
// counter (eHRTimeImpl::Current, GetTickCount) moves on a fixed step at each frame's tick (the
// frame event 13065) and stands still between them. The interface's real-time updates (the main
// window's, the entity card's, the kingdom bot they run) then come at the same frames on any
// machine, loaded or not, as they do when the game plays at its own pace; with the real counter a
// fast machine, a busy one or a clock that runs fast played another game from the same seed.
// The host and the tests that play games pace the counter with it; real time
// (xPlatform::RealTimeCounter) runs on for the waits of persons and peers and for the measures of
// the system's own work (the debug log's stamps, the start-up stages, a load).
#include <cstdint>

#include "engine/core/Eventable.h"

namespace xApp {

class eFramePacedCounter : public eEventable {
public:
    // `frameMs`: the step of each frame (the host's nominal frame, 16 ms).
    explicit eFramePacedCounter(uint32_t frameMs = 16);
    // Gives the counter back to the real clock.
    ~eFramePacedCounter() override;
    eFramePacedCounter(const eFramePacedCounter&) = delete;
    eFramePacedCounter& operator=(const eFramePacedCounter&) = delete;

    void HandleEvent(const eEvent& event) override;

private:
    uint64_t m_stepNs;
    // Not 0: some readers take a tick of 0 for "never read".
    uint64_t m_ns = 1'000'000'000ull;
};

}  // namespace xApp
