#pragma once
// A game-time deadline: the unsigned 32-bit moment of the game clock (milliseconds) when it is
// due, 0 when it is not running. It is saved as that absolute moment, which is right because the
// game clock is saved with the scene state.
#include <cstdint>

class eQuantTimer {
public:
    eQuantTimer() = default;
    explicit eQuantTimer(uint32_t due) : m_due(due) {}

    // Due `seconds` from now: now + trunc(seconds * 1000).
    void Start(float seconds);
    void Stop() { m_due = 0; }
    bool Running() const { return m_due != 0; }
    // Running and the game clock has reached the due moment.
    bool Expired() const;
    // Milliseconds left until due; 0 when due or not running.
    uint32_t Left() const;

    uint32_t Due() const { return m_due; }
    void SetDue(uint32_t due) { m_due = due; }

private:
    uint32_t m_due = 0;
};
