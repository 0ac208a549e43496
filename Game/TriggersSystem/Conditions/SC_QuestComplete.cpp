/*
 * Tells whether a named quest is in a given state. The item builds the label and, when the mission
 * is validated, reports an empty quest name; the atom looks the quest up afresh at each
 * evaluation, so it holds no state of its own.
 */
#include "Game/TriggersSystem/Conditions/SC_QuestComplete.h"

#include "Game/TriggersSystem/ScriptArguments.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/scene/MissionCheck.h"

namespace Game::TriggerSystem {

void SC_QuestCompleteParams::Describe(string& label) {
    // A state outside the name table yields null here, and the label then ends after "S: ".
    const char* state = xEnumWithNames::eTable<SC_Quest::QuestState>::NameOf(QuestCompleteParams::State::Value());
    label = "Q: " + QuestCompleteParams::Quest::Value() + "S: " + (state ? state : "");
}

SC_QuestComplete::SC_QuestComplete() { SetHandler(xHelper::EV_VALIDATE_MISSION_ITEMS, true); }

SC_QuestComplete::eInfo& SC_QuestComplete::Info() {
    static eInfo info("Quest complete", []() -> xHelper::eScriptTerm* { return new SC_QuestComplete; });
    return info;
}

void SC_QuestComplete::HandleEvent(const eEvent& event) {
    if (event.Id() == xHelper::EV_VALIDATE_MISSION_ITEMS && Variant().QuestCompleteParams::Quest::Value().empty())
        xConsole::eWriter(xConsole::MODE_ERROR) << "Quest complete condition error. Quest ID is NULL. Please check quest complete conditions"
                                                << xConsole::endl;
}

int eAtom_SC_QuestComplete::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    int state = 0;
    if (!ReadScriptArguments(args, name, state)) return 0;
    const Quests* quests = Quests::Get();
    // Without a quest list, or with an unknown name, index is negative and quest stays null, which
    // gives false and not the error value.
    const int index = quests ? quests->Item_Find(name) : -1;
    const SC_Quest* quest = index >= 0 ? quests->Quest(index) : nullptr;
    PackVerdict(result, quest && quest->State() == state);
    return 0;
}

}  // namespace Game::TriggerSystem
