#pragma once
// A script counter of game days: while started it adds 1 on every new day (7000178, sent by the
// scene's days counter). It counts only the days of the game it was made in: the lock-step
// harness runs several peers' games in one process, and each peer's days are its own.
#include "Game/TriggersSystem/ScriptCounter.h"
#include "engine/core/Eventable.h"

namespace Game {

class DaysScriptCounter : public ScriptCounter, public eEventable {
public:
    static constexpr int EV_NEW_DAY = 7000178;

    static constexpr int KIND = 1;

    DaysScriptCounter();
    int Kind() const override { return KIND; }
    void HandleEvent(const eEvent& event) override;

private:
    int m_peer;
};

}  // namespace Game
