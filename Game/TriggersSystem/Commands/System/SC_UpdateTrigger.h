#pragma once
// "Update trigger" (atom "Update_trigger"): turns a trigger of the mission on (it may fire again)
// or off. Any state but 0 turns it off. A name the mission lacks is reported ("Can't execute
// Update trigger comand. Trigger <x> not found!") and switches nothing.
// Script text: {Update_trigger  "<trigger>" <state>}; tree label "T: <trigger> E: off".
#include "Game/TriggersSystem/Commands/System/SC_SwitchCommand.h"
#include "Game/Utility/BrowseLists.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

class SC_UpdateTrigger
    : public SC_SwitchCommand<DDATemplatedSelectParam<string, ParamNameGenerated_Triggername, &Utility::GetTriggers>> {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }

protected:
    const char* Opening() const override { return "{Update_trigger "; }
    const char* LabelPrefix() const override { return "T: "; }
    void Validate(const string& name) const override;
};

class eAtom_Update_trigger : public xScript::eAtom {
public:
    static constexpr const char* NAME = "Update_trigger";

    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 2); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
