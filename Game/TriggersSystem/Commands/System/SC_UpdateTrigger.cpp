/*
 * Switches a mission trigger found by name. The command's check and the atom share one lookup: the
 * check only warns about an unknown name, while the atom searches again when it runs and then
 * changes the trigger in two steps. Arguments that do not read and unknown names return before
 * either step.
 */
#include "Game/TriggersSystem/Commands/System/SC_UpdateTrigger.h"

#include "engine/core/Debug.h"
#include "engine/scene/Triggers.h"
#include "engine/script/Arguments.h"

namespace Game::TriggerSystem {

namespace {

constexpr const char* SOURCE = "TriggersSystem/Commands/System/SC_UpdateTrigger.cpp";

int FindTrigger(const string& name) {
    const xHelper::eTriggers* triggers = xHelper::eTriggers::Get();
    return triggers ? triggers->Item_Find(name) : -1;
}

}  // namespace

SC_UpdateTrigger::eInfo& SC_UpdateTrigger::Info() {
    static eInfo info("Update trigger", []() -> xHelper::eScriptCommand* { return new SC_UpdateTrigger; });
    return info;
}

void SC_UpdateTrigger::Validate(const string& name) const {
    if (FindTrigger(name) == -1)
        xDebug::Warning(0, SOURCE, __LINE__, "Can't validate Update trigger comand. Trigger <" + name + "> not found!");
}

int eAtom_Update_trigger::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    int state = 0;
    if (args.size() < 2 || !xScript::GetStringArgument(name, args[0], "1") || !xScript::GetIntArgument(state, args[1], "2"))
        return 0;
    const int index = FindTrigger(name);
    if (index == -1) {
        xDebug::Warning(0, SOURCE, __LINE__, "Can't execute Update trigger comand. Trigger <" + name + "> not found!");
        return 0;
    }
    // Not null here: without a trigger list FindTrigger answers -1, and that case has already
    // returned.
    xHelper::eTriggers* triggers = xHelper::eTriggers::Get();
    triggers->Turn(index, state == SWITCH_ON);
    // Runs for both states, so with state 0 the calls are Turn(index, true), then On(false).
    triggers->Trigger(index)->On(false);
    return 0;
}

}  // namespace Game::TriggerSystem
