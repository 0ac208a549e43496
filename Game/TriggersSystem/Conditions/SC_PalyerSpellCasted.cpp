/*
 * Compares the spell named in the script with the last cast the atom heard. HandleEvent stores the
 * name as casts happen and Execute reads it later, so an atom has to exist before the cast it
 * should report.
 */
#include "Game/TriggersSystem/Conditions/SC_PalyerSpellCasted.h"

#include "Game/Magic/SpellCastEventData.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "engine/core/Event.h"
#include "engine/core/PeerLocal.h"

namespace Game::TriggerSystem {

void SC_PlayerSpellCastedParams::Describe(string& label) { label = "S: " + Value(); }

SC_PalyerSpellCasted::eInfo& SC_PalyerSpellCasted::Info() {
    static eInfo info("Player spell casted", []() -> xHelper::eScriptTerm* { return new SC_PalyerSpellCasted; });
    return info;
}

eAtom_sc_player_spell_casted_cls::eAtom_sc_player_spell_casted_cls() : m_peer(xCore::CurrentPeer()) {
    SetHandler(SpellCastEventData::EV_SPELL_CAST, true);
}

void eAtom_sc_player_spell_casted_cls::HandleEvent(const eEvent& event) {
    // The peer saved at construction keeps casts from another peer's game in the same process out
    // of m_lastSpell.
    if (event.Id() != SpellCastEventData::EV_SPELL_CAST || xCore::CurrentPeer() != m_peer) return;
    if (const auto* cast = event.DataAs<SpellCastEventData>()) m_lastSpell = cast->spell;
}

int eAtom_sc_player_spell_casted_cls::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string spell;
    if (!ReadScriptArguments(args, spell)) return 0;
    // Reading does not use the name up: the verdict stays true until a different spell is heard.
    PackVerdict(result, m_lastSpell == spell);
    return 0;
}

}  // namespace Game::TriggerSystem
