/*
 * Lets a tester create and destroy parties from the console and dump the candidate lists of the
 * gathering calls to a text file. The party commands turn a kingdom name into a descriptor and
 * object ids into units, then hand over to PartsObserver, which does the work. Arguments are
 * resolved before anything is changed, so a bad one ends the command without effect.
 */
#include "Game/AI/Parts/PartsObserverCommands.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Game/AI/Parts/PartsBuilder.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Utility/DumpFileName.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"
#include "engine/entity/RawId.h"
#include "engine/entity/World.h"
#include "engine/scene/Scene.h"
#include "engine/script/Arguments.h"

namespace xConsole {

namespace {

// The kingdom named on the console; null, with an error, when the scene has none of that name.
const Game::Kingdom* ConsoleKingdom(const xDda::eValue& argument, const char* command) {
    string name;
    if (!xScript::GetStringArgument(name, argument, "1")) return nullptr;
    const Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    // A scene without a Kingdoms object ends in the same error as an unknown name.
    const Game::Kingdom* kingdom = kingdoms ? kingdoms->FindKingdomByName(name) : nullptr;
    if (!kingdom) eWriter(MODE_ERROR) << command << ": kingdom " << name << " not found" << endl;
    return kingdom;
}

string HexId(const xEntity::eEntity* entity) {
    char text[8];
    // The mask limits the value to four digits: id 18 gives "0x0012", six characters and the
    // terminator, which fit the eight bytes. A wider value would be cut off by snprintf.
    std::snprintf(text, sizeof text, "0x%04x", static_cast<unsigned>(entity->Id().Value()) & 0xFFFFu);
    return text;
}

}  // namespace

int eAtom_zqDumpPartyCalls::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    if (!xScript::GetStringArgument(name, args[0], "")) return 0;
    const string fileName = name + ".txt";
    // The name is checked before the scene is walked, so a refused one costs nothing and writes
    // nothing.
    if (!Utility::CheckDumpFileName("zqDumpPartyCalls", fileName)) return 0;
    string text;
    if (xScene::eScene::the) {
        for (const xEntity::eEntity* building : xScene::eScene::the->Entities()) {
            const Game::AI::PartsBuilder* builder = building && !building->Deleted() ? Game::FindExtender<Game::AI::PartsBuilder>(building) : nullptr;
            if (!builder || builder->Heroes().empty()) continue;
            text += building->RawId().Text() + " " + HexId(building) + ":";
            // A null entry is printed as "-" and not skipped, so the remaining heroes keep their
            // places in the line, as in "0x0031 - 0x0033". Without a scene or any candidates the
            // file is still written, but empty.
            for (const xEntity::eEntity* hero : builder->Heroes()) text += hero ? " " + HexId(hero) : string(" -");
            text += "\n";
        }
    }
    if (!Utility::WriteDump(fileName, text)) eWriter(MODE_ERROR) << "zqDumpPartyCalls: cannot write " << fileName << endl;
    return 0;
}

int eAtom_zqPartsObserver_DestroyParties::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    const Game::Kingdom* kingdom = ConsoleKingdom(args[0], "zqPartsObserver_DestroyParties");
    Game::AI::PartsObserver* observer = Game::AI::PartsObserver::Get();
    if (!kingdom || !observer) return 0;
    const Game::KingdomDescriptor descriptor(kingdom->GetDescriptor().GetName());
    std::vector<int> ids;
    // The ids are copied first because DestroyParty may replace the very vector being walked.
    // GetKingdomParts makes an empty record for a kingdom that has none, and then there is nothing
    // to destroy.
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
        // args[0] is the kingdom, so member i is read from args[i + 1] and labelled i + 2,
        // counting from 1. With three members, ranks 0 to 2 come from args[1] to args[3], labelled
        // "2" to "4".
        if (!xScript::GetIntArgument(id, args[static_cast<std::size_t>(i + 1)], std::to_string(i + 2).c_str())) return 0;
        // Only the low 16 bits count: 0x10012 finds the same unit as 0x0012. An id without a unit
        // returns before CreateParty, so no party id is used up.
        xEntity::eEntity* unit = xEntity::Find(eEntityObjectId(static_cast<unsigned short>(static_cast<unsigned>(id) & 0xFFFFu)));
        if (!unit) return 0;
        members.Add(Game::AI::PartyMember(i, unit));
    }
    observer->CreateParty(Game::KingdomDescriptor(kingdom->GetDescriptor().GetName()), members);
    return 0;
}

// The template's body is visible in this file alone, and the header declares these sizes extern.
// Another party size needs a line both here and there, or it will not link.
template class eAtom_zqPartsObserver_CreateParty<2>;
template class eAtom_zqPartsObserver_CreateParty<3>;
template class eAtom_zqPartsObserver_CreateParty<4>;

}  // namespace xConsole
