#pragma once
// "Autolaunch": a term that always holds, so a trigger built on it fires at once. No fields; it
// compiles to " {SC_Autolaunch}".
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "engine/scene/ScriptItems.h"

namespace Game::TriggerSystem {

inline constexpr char AUTOLAUNCH_ATOM[] = "SC_Autolaunch";

class SC_Autolaunch : public xHelper::eScriptTerm {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
    void Store(xHelper::eCompiler& compiler) override;
};

class eAtom_SC_Autolaunch : public TermAtom<AUTOLAUNCH_ATOM, 0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
