#pragma once
// "Quest complete": whether a quest of the mission is in a state ("Victory" 1, "Defeat" 2,
// "Active" 0). Page: "quest", "state" ("Victory" at first). Label "Q: qS: Active" (no separator);
// script text {SC_QuestComplete  "q" 0}. A name no quest has is false. The mission check
// (7000398) reports an item without quest.
#include "Game/QuestManagement/Quests.h"
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "Game/TriggersSystem/ParamNames.h"
#include "Game/TriggersSystem/SC_ParamsItem.h"
#include "Game/TriggersSystem/SC_TypeBase.h"
#include "Game/Utility/TriggerParams.h"
#include "engine/core/Eventable.h"

namespace Game::TriggerSystem {

// The item's text begins "{SC_QuestComplete " and its first argument adds one more blank.
inline constexpr char QUEST_COMPLETE_ATOM[] = "SC_QuestComplete";
inline constexpr char QUEST_COMPLETE_OPENING[] = "SC_QuestComplete ";

namespace QuestCompleteParams {
struct Victory {
    static SC_Quest::QuestState value() { return SC_Quest::QS_VICTORY; }
};
using Quest = DDATemplatedSelectParam<string, ParamNameGenerated_quest_lowername, &Game::GetQuests>;
using State = DDATemplatedParam<SC_Quest::QuestState, ParamNameGenerated_statename, Victory>;
}  // namespace QuestCompleteParams

class SC_QuestCompleteParams : public SC_Variant<QUEST_COMPLETE_OPENING, TriggerParams<QuestCompleteParams::Quest, QuestCompleteParams::State>> {
public:
    void Describe(string& label) override;
};

class SC_QuestComplete : public SC_ParamsItem<SC_QuestCompleteParams>, public eEventable {
public:
    SC_QuestComplete();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
    void HandleEvent(const eEvent& event) override;
};

class eAtom_SC_QuestComplete : public TermAtom<QUEST_COMPLETE_ATOM, 2> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
