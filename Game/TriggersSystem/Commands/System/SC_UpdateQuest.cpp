/*
 * Switches a quest found by name. The command's check and the atom share one lookup: the check
 * only warns about an unknown name, while the atom searches again when it runs and turns the quest
 * at the index found. Arguments that do not read and unknown names leave the quests as they were.
 */
#include "Game/TriggersSystem/Commands/System/SC_UpdateQuest.h"

#include "engine/core/Debug.h"
#include "engine/script/Arguments.h"

namespace Game::QuestSystem {

namespace {

constexpr const char* SOURCE = "TriggersSystem/Commands/System/SC_UpdateQuest.cpp";

// Answers -1 both for an unknown name and when there is no quest list, which lets Execute use
// Quests::Get() unchecked after its -1 test.
int FindQuest(const string& name) {
    const Quests* quests = Quests::Get();
    return quests ? quests->Item_Find(name) : -1;
}

}  // namespace

SC_UpdateQuest::eInfo& SC_UpdateQuest::Info() {
    static eInfo info("Update quest", []() -> xHelper::eScriptCommand* { return new SC_UpdateQuest; });
    return info;
}

void SC_UpdateQuest::Validate(const string& name) const {
    if (FindQuest(name) == -1)
        xDebug::Warning(0, SOURCE, __LINE__, "Can't validate Update Quest comand. Quest <" + name + "> not found!");
}

int eAtom_Update_Quest::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    int state = 0;
    if (args.size() < 2 || !xScript::GetStringArgument(name, args[0], "1") || !xScript::GetIntArgument(state, args[1], "2"))
        return 0;
    const int index = FindQuest(name);
    if (index == -1) {
        xDebug::Warning(0, SOURCE, __LINE__, "Can't execute Update Quest comand. Quest <" + name + "> not found!");
        return 0;
    }
    Quests::Get()->Item_Turn(index, state == TriggerSystem::SWITCH_ON);
    return 0;
}

}  // namespace Game::QuestSystem
