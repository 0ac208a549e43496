#pragma once
// "Player spell casted": holds while the last spell cast by any kingdom, as this atom heard it, is
// the one given. Page: "Spell". Label "S: fireball"; script text {sc_player_spell_casted "fireball"}.
//
// Each atom remembers the name of the last cast (7200041) it heard since it was made; the name is
// never cleared and not saved, so a loaded game starts with none. It hears only the casts of the
// game it was made in (the lock-step harness runs several peers' games in one process).
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "Game/TriggersSystem/ParamNames.h"
#include "Game/TriggersSystem/SC_ParamsItem.h"
#include "Game/TriggersSystem/SC_TypeBase.h"
#include "Game/Utility/TriggerParams.h"
#include "Game/Magic/Spells.h"
#include "engine/core/Eventable.h"

namespace Game::TriggerSystem {

inline constexpr char PLAYER_SPELL_CASTED_ATOM[] = "sc_player_spell_casted";

class SC_PlayerSpellCastedParams
    : public SC_Variant<PLAYER_SPELL_CASTED_ATOM,
                        DDATemplatedSelectParam<string, ParamNameGenerated_Spellname, &Game::Magic::ListSpellNames>> {
public:
    void Describe(string& label) override;
};

class SC_PalyerSpellCasted : public SC_ParamsItem<SC_PlayerSpellCastedParams> {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_sc_player_spell_casted_cls : public TermAtom<PLAYER_SPELL_CASTED_ATOM, 1>, public eEventable {
public:
    eAtom_sc_player_spell_casted_cls();
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
    void HandleEvent(const eEvent& event) override;
    const string& LastSpell() const { return m_lastSpell; }

private:
    int m_peer;
    string m_lastSpell;
};

}  // namespace Game::TriggerSystem
