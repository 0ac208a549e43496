#pragma once
// "Update quest" (atom "Update_Quest"): turns a quest of the mission's quest list on (it starts
// over, also a finished one) or off (frozen). Any state but 0 turns it off. A name the list lacks
// is reported ("Can't execute Update Quest comand. Quest <x> not found!") and switches nothing.
// Script text: {Update_Quest  "<quest>" <state>}; tree label "Q: <quest> E: on".
#include "Game/QuestManagement/Quests.h"
#include "Game/TriggersSystem/Commands/System/SC_SwitchCommand.h"
#include "engine/script/Atom.h"

namespace Game::QuestSystem {

class SC_UpdateQuest
    : public TriggerSystem::SC_SwitchCommand<
          TriggerSystem::DDATemplatedSelectParam<string, TriggerSystem::ParamNameGenerated_Questname, &Game::GetQuests>> {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }

protected:
    const char* Opening() const override { return "{Update_Quest "; }
    const char* LabelPrefix() const override { return "Q: "; }
    void Validate(const string& name) const override;
};

class eAtom_Update_Quest : public xScript::eAtom {
public:
    static constexpr const char* NAME = "Update_Quest";

    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 2); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::QuestSystem
