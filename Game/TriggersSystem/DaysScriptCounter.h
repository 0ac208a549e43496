#pragma once
// A script counter of game days: while started it adds 1 on every new day (7000178, sent by the
// scene's days counter). It counts only the days of the game it was made in: the lock-step
// harness runs several peers' games in one process, and each peer's days are its own.
//
// Page: "count" (the target), "current" (the day count). Saved form: the day count as one float,
// straight in the current block; loading starts the counter and refuses a count that is not a
// whole number of at least 0. Tree label "C: 2.0"; script text {sc_days_counter  2.0}.
#include "Game/QuestManagement/ScriptCounter.h"
#include "engine/core/Eventable.h"

namespace Game {

class DaysScriptCounter : public ScriptCounter, public eEventable {
public:
    static constexpr int EV_NEW_DAY = 7000178;
    static constexpr int KIND = SCT_DAYS;
    static constexpr const char* ATOM = "sc_days_counter";

    DaysScriptCounter();
    int Kind() const override { return KIND; }
    void HandleEvent(const eEvent& event) override;

    // Started, counting from 0.
    void Start() override;
    // Not started, count 0: as made.
    void Reset();
    float Current() const { return m_current; }
    float GetValue() const override { return m_current; }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    void HandleParams() override;
    void Describe(string& label) const override;
    void Store(xHelper::eCompiler& compiler) const override;

private:
    int m_peer;
    float m_current = 0.0f;
};

}  // namespace Game
