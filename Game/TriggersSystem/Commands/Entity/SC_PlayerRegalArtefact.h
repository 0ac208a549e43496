#pragma once
// "player.regal_artefact": gives a kingdom's player a regal artefact - a special spell of the
// spell table - into its spell book ("add") or takes it out ("remove"). The book changes as
// SpellBook::AddSpell and RemoveSpell allow (a spell the table lacks, one held already or one not
// held leave it as it is); either way 7000156 ("add") or 7000157 ("remove") then goes out with the
// artefact's name, for the magic panel.
//
// The player is the first of the player manager's players whose fatherland is the named kingdom
// (an empty name: one whose fatherland has the empty name), whichever peer runs the script: every
// peer changes the same book, so the peers stay alike. Without such a player nothing happens.
//
// Page: "Mode" ("add" 0 at first, "remove" 1), "Kingdom" (a kingdom of the mission), "Artefact"
// (the special spells). Label "K: k1; A: crown" (no mode). Script text:
// {SC_Regal_Artefact  0 "k1" "crown"}.
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Magic/Spells.h"
#include "Game/TriggersSystem/ParamNames.h"
#include "Game/TriggersSystem/SC_Item.h"
#include "Game/Utility/TriggerParams.h"
#include "engine/core/Eventable.h"
#include "engine/scene/ScriptItems.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

enum SC_REGAL_ARTEFACT_WORK_MODE : int { REGAL_ARTEFACT_ADD = 0, REGAL_ARTEFACT_REMOVE = 1 };

// The name table, made known when the family registers.
void SetRegalArtefactNames();

class SC_PlayerRegalArtefact : public SC_Item<xHelper::eScriptCommand>, public eEventable {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }

    int& Mode() { return m_mode.Value(); }
    string& Kingdom() { return m_kingdom.Value(); }
    string& Artefact() { return m_artefact.Value(); }
    string DDA_Export() const override;
    void Store(xHelper::eCompiler& compiler) override;
    void HandleEvent(const eEvent&) override {}

protected:
    void HandleFields() override {
        m_mode.HandleDDA();
        m_kingdom.HandleDDA();
        m_artefact.HandleDDA();
    }

private:
    DDATemplatedParam<SC_REGAL_ARTEFACT_WORK_MODE, ParamNameGenerated_Modename> m_mode;
    DDATemplatedSelectParam<string, ParamNameGenerated_Kingdomname, &Game::GetKingdoms> m_kingdom;
    DDATemplatedSelectParam<string, ParamNameGenerated_Artefactname, &Game::Magic::ListSpecialSpells> m_artefact;
};

class eAtom_SC_Regal_Artefact : public xScript::eAtom {
public:
    static constexpr const char* NAME = "SC_Regal_Artefact";
    static constexpr int EV_REGAL_ARTEFACT_ADDED = 7000156;
    static constexpr int EV_REGAL_ARTEFACT_REMOVED = 7000157;

    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 3); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
