/*
 * Settles a match from the kingdoms named in the script. The atom first announces each winner,
 * then walks the mission's kingdoms and announces a loss for each unnamed one that a human plays.
 * With A named, humans on A and B and B local, A gets the won event, B the lost event, and result
 * 1 is applied here.
 */
#include "Game/TriggersSystem/Commands/System/SC_WinMission.h"

#include "Game/Kingdoms/KingdomEventData.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "Game/TriggersSystem/Commands/System/MissionResult.h"
#include "engine/core/Event.h"

namespace Game::TriggerSystem {

SC_WinMission::eInfo& SC_WinMission::Info() {
    static eInfo info("Win mission", []() -> xHelper::eScriptCommand* { return new SC_WinMission; });
    return info;
}

int eAtom_Win_Mission::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    const std::vector<string> names = NamedKingdoms(result, args, 0);
    // Must return before the loop over the kingdoms: with no names, every human kingdom would
    // count as a loser.
    if (names.empty()) return 0;
    for (const string& name : names) eEvent(EV_KINGDOM_WON, new KingdomEventData(KingdomDescriptor(eTag(name)))).Send();
    const eTag local = GetCurrentPlayerKingdom().GetName();
    if (Names(names, local.str())) ApplyMatchResult(0);
    // Every other kingdom a human plays has lost.
    if (const Game::Kingdoms* kingdoms = Game::Kingdoms::Get()) {
        for (const auto& kingdom : *kingdoms) {
            const KingdomDescriptor& descriptor = kingdom->GetDescriptor();
            if (Names(names, descriptor.GetName().str()) || !descriptor.IsHumanPlayer()) continue;
            eEvent(EV_KINGDOM_LOST, new KingdomEventData(descriptor)).Send();
            if (descriptor.GetName() == local) ApplyMatchResult(1);
        }
    }
    return 0;
}

}  // namespace Game::TriggerSystem
