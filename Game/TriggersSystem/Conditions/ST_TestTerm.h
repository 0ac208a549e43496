#pragma once
// "Mission start": holds while the scene plays the mission (its game mode), not while the level is
// open in the editor. No parameters; it compiles to " {is_mission_started}", which is also its
// tree label.
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "engine/scene/ScriptItems.h"

namespace Game::TriggerSystem {

inline constexpr char MISSION_STARTED_ATOM[] = "is_mission_started";

class ST_TestTerm : public xHelper::eScriptTerm {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
    void Store(xHelper::eCompiler& compiler) override;
};

class eAtom_is_mission_started : public TermAtom<MISSION_STARTED_ATOM, 0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
