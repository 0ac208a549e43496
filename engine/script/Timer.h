#pragma once
// The timer a script waits on ("{delay T}", a quest's pause). A base of atoms has a timer factory
// (Base.h); the game's factory makes timers on its own quant clock, and without one the engine
// makes an eGameTimer, which runs on the game clock (eQuantImpl::current): it stands still while
// the game holds or is paused, so script waits follow game time.
//
// A timer is saved with the per-stack data of the atom that waits on it: its due moment, which
// is right because the game clock is saved with the scene state.
#include <cstdint>
#include <memory>

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace xScript {

class eTimer {
public:
    virtual ~eTimer() = default;
    // Seconds left until due; 0 when due or not set.
    virtual float Remaining() const = 0;
    // Due `seconds` from now; 0 (or less, or not a number) clears the timer.
    virtual void Set(float seconds) = 0;
    virtual bool IsSet() const = 0;
    // Set and due.
    virtual bool Elapsed() const = 0;
    // The timer's state as items of the writer's current block ({due <ms>}), and back.
    virtual void Store(xIo::xSdl::eWriter& writer) const = 0;
    virtual void Load(xIo::xSdl::eReader& reader) = 0;
};

using eTimerFactory = std::unique_ptr<eTimer> (*)();

// The engine's timer on the game clock: due at a moment of eQuantImpl::current (milliseconds,
// the seconds truncated to whole milliseconds, at most 2^31 - 1 of them).
class eGameTimer : public eTimer {
public:
    float Remaining() const override;
    void Set(float seconds) override;
    bool IsSet() const override { return m_set; }
    bool Elapsed() const override;
    // {due <ms>} while set, nothing otherwise.
    void Store(xIo::xSdl::eWriter& writer) const override;
    // Reads {due <ms>} when there; unknown items are refused (EFormat).
    void Load(xIo::xSdl::eReader& reader) override;

    uint32_t Due() const { return m_due; }

private:
    bool m_set = false;
    uint32_t m_due = 0;
};

std::unique_ptr<eTimer> MakeGameTimer();

}  // namespace xScript
