#include "Game/AI/Parts/PartsObserverCommands.h"

#include <vector>

#include "Game/AI/Parts/PartsObserver.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/World.h"
#include "engine/script/Arguments.h"

namespace xConsole {

namespace {

// The kingdom named on the console; null, with an error, when the scene has none of that name.
const Game::Kingdom* ConsoleKingdom(const xDda::eValue& argument, const char* command) {
    string name;
    if (!xScript::GetStringArgument(name, argument, "1")) return nullptr;
    const Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    const Game::Kingdom* kingdom = kingdoms ? kingdoms->FindKingdomByName(name) : nullptr;
    if (!kingdom) eWriter(MODE_ERROR) << command << ": kingdom " << name << " not found" << endl;
    return kingdom;
}

}  // namespace

int eAtom_zqPartsObserver_DestroyParties::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    const Game::Kingdom* kingdom = ConsoleKingdom(args[0], "zqPartsObserver_DestroyParties");
    Game::AI::PartsObserver* observer = Game::AI::PartsObserver::Get();
    if (!kingdom || !observer) return 0;
    const Game::KingdomDescriptor descriptor(kingdom->GetDescriptor().GetName());
    std::vector<int> ids;
    for (const Game::AI::Party& party : observer->GetKingdomParts(descriptor).parties) ids.push_back(party.Id());
    for (int id : ids) observer->DestroyParty(id, descriptor);
    return 0;
}

template <int MEMBERS>
int eAtom_zqPartsObserver_CreateParty<MEMBERS>::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    const Game::Kingdom* kingdom = ConsoleKingdom(args[0], "zqPartsObserver_CreateParty");
    Game::AI::PartsObserver* observer = Game::AI::PartsObserver::Get();
    if (!kingdom || !observer) return 0;
    Game::AI::PartyData members;
    for (int i = 0; i < MEMBERS; ++i) {
        int id = 0;
        if (!xScript::GetIntArgument(id, args[static_cast<std::size_t>(i + 1)], std::to_string(i + 2).c_str())) return 0;
        xEntity::eEntity* unit = xEntity::Find(eEntityObjectId(static_cast<unsigned short>(static_cast<unsigned>(id) & 0xFFFFu)));
        if (!unit) return 0;
        members.Add(Game::AI::PartyMember(i, unit));
    }
    observer->CreateParty(Game::KingdomDescriptor(kingdom->GetDescriptor().GetName()), members);
    return 0;
}

template class eAtom_zqPartsObserver_CreateParty<2>;
template class eAtom_zqPartsObserver_CreateParty<3>;
template class eAtom_zqPartsObserver_CreateParty<4>;

}  // namespace xConsole
