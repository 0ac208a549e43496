/*
 * Announces the defeat of each named kingdom by an event, then ends the match for this peer if its
 * current kingdom is among them.
 */
#include "Game/TriggersSystem/Commands/System/SC_LoseMission.h"

#include "Game/Kingdoms/KingdomEventData.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "Game/TriggersSystem/Commands/System/MissionResult.h"
#include "Game/TriggersSystem/Commands/System/SC_WinMission.h"
#include "engine/core/Event.h"

namespace Game::TriggerSystem {

SC_LoseMission::eInfo& SC_LoseMission::Info() {
    static eInfo info("Lose mission", []() -> xHelper::eScriptCommand* { return new SC_LoseMission; });
    return info;
}

int eAtom_Lose_mission::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    const std::vector<string> names = NamedKingdoms(result, args, 1);
    if (names.empty()) return 0;
    for (const string& name : names)
        eEvent(eAtom_Win_Mission::EV_KINGDOM_LOST, new KingdomEventData(KingdomDescriptor(eTag(name)))).Send();
    // Tested once after the loop, so a kingdom named twice sends two events but applies the result
    // once, after all the events are sent.
    if (Names(names, GetCurrentPlayerKingdom().GetName().str())) ApplyMatchResult(1);
    return 0;
}

}  // namespace Game::TriggerSystem
