/*
 * Adds a special spell to the spell book of a kingdom's player, or removes it, and announces the
 * change by an event. The command holds three edited fields, and Store writes them as script text.
 * When the script runs, the atom reads the same three values, finds the player through
 * PlayerOfKingdom, changes the book and sends the event.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_PlayerRegalArtefact.h"

#include "Game/Utility/StringEventData.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "engine/core/Event.h"
#include "engine/scene/ScriptCompiler.h"
#include "engine/script/Arguments.h"

namespace Game::TriggerSystem {

namespace {

const xEnumWithNames::ePair REGAL_ARTEFACT_MODES[] = {{"add", 0}, {"remove", 1}, {nullptr, 0}};

// The first player whose fatherland is the kingdom, or null.
Player* PlayerOfKingdom(const eTag& kingdom) {
    const PlayerManager* players = PlayerManager::Get();
    if (!players) return nullptr;
    // Player ids start at 1 and Count itself is included: with two players, ids 1 and 2 are tried.
    // An id without a player is skipped, and the lowest matching id wins.
    for (int id = 1; id <= players->Count(); ++id)
        if (Player* player = players->GetPlayer(id); player && player->GetFatherland().GetName() == kingdom) return player;
    return nullptr;
}

}  // namespace

void SetRegalArtefactNames() { xEnumWithNames::eTable<SC_REGAL_ARTEFACT_WORK_MODE>::Set(REGAL_ARTEFACT_MODES); }

SC_PlayerRegalArtefact::eInfo& SC_PlayerRegalArtefact::Info() {
    static eInfo info("player.regal_artefact", []() -> xHelper::eScriptCommand* { return new SC_PlayerRegalArtefact; });
    return info;
}

string SC_PlayerRegalArtefact::DDA_Export() const { return "K: " + m_kingdom.Value() + "; A: " + m_artefact.Value(); }

void SC_PlayerRegalArtefact::Store(xHelper::eCompiler& compiler) {
    // The order written here, mode, kingdom, artefact, must stay the order in which Execute reads
    // them. Changing one side alone would put values in the wrong places.
    compiler << "{" << eAtom_SC_Regal_Artefact::NAME << " ";
    m_mode.StoreParams(compiler);
    m_kingdom.StoreParams(compiler);
    m_artefact.StoreParams(compiler);
    compiler << "}";
}

int eAtom_SC_Regal_Artefact::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    int mode = 0;
    string kingdom, artefact;
    if (!ReadScriptArguments(args, mode, kingdom, artefact)) return 0;
    Player* player = PlayerOfKingdom(eTag(kingdom));
    // Without a matching player no event is sent either.
    if (!player) return 0;
    if (mode == REGAL_ARTEFACT_ADD) {
        // The book changes before the event goes out, so a listener that looks at it sees the new
        // state.
        player->GetSpellBook().AddSpell(eTag(artefact));
        eEvent(EV_REGAL_ARTEFACT_ADDED, new StringEventData(artefact)).Send();
    } else if (mode == REGAL_ARTEFACT_REMOVE) {
        player->GetSpellBook().RemoveSpell(eTag(artefact));
        eEvent(EV_REGAL_ARTEFACT_REMOVED, new StringEventData(artefact)).Send();
    }
    return 0;
}

}  // namespace Game::TriggerSystem
