/*
 * Tells whether a named trigger has completed. The item labels itself and, on the mission
 * validation event, reports an empty trigger name; the atom finds the trigger by name at each
 * evaluation and asks it for Completed.
 */
#include "Game/TriggersSystem/Conditions/SC_TriggerComplete.h"

#include "Game/TriggersSystem/ScriptArguments.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/scene/MissionCheck.h"
#include "engine/scene/Trigger.h"
#include "engine/scene/Triggers.h"

namespace Game::TriggerSystem {

void SC_TriggerCompleteParams::Describe(string& label) { label = "T: " + Value(); }

// Without this subscription HandleEvent would not hear of the mission check, and an item with no
// trigger would go unreported.
SC_TriggerComplete::SC_TriggerComplete() { SetHandler(xHelper::EV_VALIDATE_MISSION_ITEMS, true); }

SC_TriggerComplete::eInfo& SC_TriggerComplete::Info() {
    static eInfo info("Trigger complete", []() -> xHelper::eScriptTerm* { return new SC_TriggerComplete; });
    return info;
}

void SC_TriggerComplete::HandleEvent(const eEvent& event) {
    if (event.Id() == xHelper::EV_VALIDATE_MISSION_ITEMS && Variant().Value().empty())
        xConsole::eWriter(xConsole::MODE_ERROR) << "Trigger complete condition error. Trigger ID is NULL. Please check trigger complete conditions"
                                                << xConsole::endl;
}

int eAtom_SC_TriggerComplete::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    if (!ReadScriptArguments(args, name)) return 0;
    const xHelper::eTriggers* triggers = xHelper::eTriggers::Get();
    const int index = triggers ? triggers->Item_Find(name) : -1;
    // A negative index stands for no trigger list or no such name; it must not reach Trigger(),
    // and the null left instead gives false.
    const xHelper::eTrigger* trigger = index >= 0 ? triggers->Trigger(index) : nullptr;
    PackVerdict(result, trigger && trigger->Completed());
    return 0;
}

}  // namespace Game::TriggerSystem
