#pragma once
// The timer quest scripts wait on: a due moment of the game's quant clock (eQuantImpl::current,
// milliseconds; 0 when not set). It runs on game time, so a quest's wait stands still while the
// game holds. Unlike the engine's own timer, a cleared timer counts as elapsed.
#include <cstdint>

#include "engine/script/Timer.h"

namespace xScript {

class eQuantTimer : public eTimer {
public:
    // (due - now) * 0.001 while now is before the due moment, else 0.
    float Remaining() const override;
    // 0 clears the timer; any other number sets due := now + trunc(seconds * 1000).
    void Set(float seconds) override;
    bool IsSet() const override { return m_due != 0; }
    // now >= due (so a cleared timer is elapsed).
    bool Elapsed() const override;
    // {due <ms>} while set; reading takes {due <ms>} and refuses anything else (EFormat).
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    uint32_t Due() const { return m_due; }

private:
    uint32_t m_due = 0;
};

}  // namespace xScript
