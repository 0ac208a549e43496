#pragma once
// "AI task active": whether units carrying a tag, inside a zone, are busy with a kind of AI work
// (AITaskCheckers.h). The "type" selector ("all tagged" 1, "any tagged" 0; "any tagged" at first)
// chooses the atom:
//   any tagged (0)  Tag, Task, Zone   "T: t; T: sleep; Z: z"   {sc_check_ai_task_any_tag "t" 1 "z"}
//   all tagged (1)  Tag, Task, Zone   "T: t; T: sleep; Z: z"   {sc_check_ai_task_all_tag "t" 1 "z"}
// The tagged entities inside the zone (a zone no mission zone has restricts nothing) are examined;
// "any" holds when one of them does the work, "all" when every one does. None examined: false. A
// task value outside 0..2 is false.
#include "Game/TriggersSystem/Conditions/AITaskCheckers.h"
#include "Game/TriggersSystem/Conditions/ConditionParams.h"
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "Game/TriggersSystem/SC_TypeBase.h"
#include "Game/TriggersSystem/SC_VariantItem.h"

namespace Game::TriggerSystem {

enum SC_CheckAIType : int { CHECK_AI_ANY_TAGGED = 0, CHECK_AI_ALL_TAGGED = 1 };

// The name tables, made known when the family registers.
void SetCheckAITaskNames();

inline constexpr char CHECK_AI_TASK_ANY_TAG_ATOM[] = "sc_check_ai_task_any_tag";
inline constexpr char CHECK_AI_TASK_ALL_TAG_ATOM[] = "sc_check_ai_task_all_tag";

namespace CheckAITaskParams {
using Task = DDATemplatedParam<AITaskType, ParamNameGenerated_Taskname>;
using List = TriggerParams<ConditionParams::Tag, Task, ConditionParams::Zone>;
}  // namespace CheckAITaskParams

template <const char* Atom>
class SC_CheckAITaskType : public SC_Variant<Atom, CheckAITaskParams::List> {
public:
    void Describe(string& label) override;
};

using SC_CheckAITaskTypeAnyTag = SC_CheckAITaskType<CHECK_AI_TASK_ANY_TAG_ATOM>;
using SC_CheckAITaskTypeAllTag = SC_CheckAITaskType<CHECK_AI_TASK_ALL_TAG_ATOM>;

class SC_CheckAITask : public SC_VariantItem<xHelper::eScriptTerm> {
public:
    SC_CheckAITask();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
    void HandleEvent(const eEvent&) override {}
};

class eAtom_sc_check_ai_task_any_tag : public TermAtom<CHECK_AI_TASK_ANY_TAG_ATOM, 3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_check_ai_task_all_tag : public TermAtom<CHECK_AI_TASK_ALL_TAG_ATOM, 3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
