#pragma once
// "Trigger complete": whether a trigger of the mission has completed (its completed flag). Page:
// "trigger". Label "T: t1"; script text {SC_TriggerComplete  "t1"}. A name no trigger has is
// false. The mission check (7000398) reports an item without trigger.
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "Game/TriggersSystem/ParamNames.h"
#include "Game/TriggersSystem/SC_ParamsItem.h"
#include "Game/TriggersSystem/SC_TypeBase.h"
#include "Game/Utility/BrowseLists.h"
#include "Game/Utility/TriggerParams.h"
#include "engine/core/Eventable.h"

namespace Game::TriggerSystem {

inline constexpr char TRIGGER_COMPLETE_ATOM[] = "SC_TriggerComplete";
inline constexpr char TRIGGER_COMPLETE_OPENING[] = "SC_TriggerComplete ";

class SC_TriggerCompleteParams
    : public SC_Variant<TRIGGER_COMPLETE_OPENING, DDATemplatedSelectParam<string, ParamNameGenerated_Triggername, &Utility::GetTriggers>> {
public:
    void Describe(string& label) override;
};

class SC_TriggerComplete : public SC_ParamsItem<SC_TriggerCompleteParams>, public eEventable {
public:
    SC_TriggerComplete();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
    void HandleEvent(const eEvent& event) override;
};

class eAtom_SC_TriggerComplete : public TermAtom<TRIGGER_COMPLETE_ATOM, 1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
