#include "Game/TriggersSystem/RegisterTriggersSystem.h"

#include "Game/TriggersSystem/Commands/System/SC_ChangePlayerGold.h"
#include "Game/TriggersSystem/Commands/System/SC_DaysDelay.h"
#include "Game/TriggersSystem/Commands/System/SC_LoseMission.h"
#include "Game/TriggersSystem/Commands/System/SC_UpdateQuest.h"
#include "Game/TriggersSystem/Commands/System/SC_UpdateTrigger.h"
#include "Game/TriggersSystem/Commands/System/SC_WinMission.h"
#include "engine/script/Base.h"

namespace Game {

namespace {

template <class Atom>
void RegisterAtom(const char* name) {
    xScript::StaticBase().AtomRegister(name, []() -> xScript::eAtom* { return new Atom; });
}

template <class Item>
void RegisterCommand() {
    xHelper::eScriptCommand::Registry().Append(Item::Info());
}

const xEnumWithNames::ePair kSwitchStates[] = {{"on", 0}, {"off", 1}, {nullptr, 0}};

}  // namespace

void RegisterTriggersSystem() {
    using namespace TriggerSystem;
    xEnumWithNames::eTable<SC_SwitchState>::Set(kSwitchStates);
    // "Lose mission"
    RegisterAtom<eAtom_Lose_mission>(eAtom_Lose_mission::NAME);
    RegisterCommand<SC_LoseMission>();
    // "Win mission"
    RegisterAtom<eAtom_Win_Mission>(eAtom_Win_Mission::NAME);
    RegisterCommand<SC_WinMission>();
    // "Change player gold" and "player.change_gold", one atom
    RegisterAtom<eAtom_SC_Change_pl_gold>(eAtom_SC_Change_pl_gold::NAME);
    RegisterCommand<SC_ChangePlayerGold>();
    RegisterCommand<SC_ChangePlayerGold2>();
    // "Update quest"
    RegisterAtom<QuestSystem::eAtom_Update_Quest>(QuestSystem::eAtom_Update_Quest::NAME);
    RegisterCommand<QuestSystem::SC_UpdateQuest>();
    // "Update trigger"
    RegisterAtom<eAtom_Update_trigger>(eAtom_Update_trigger::NAME);
    RegisterCommand<SC_UpdateTrigger>();
    // "delay_days"
    RegisterAtom<eAtomDayDelay>(eAtomDayDelay::NAME);
    RegisterCommand<SC_DaysDelay>();
}

}  // namespace Game
