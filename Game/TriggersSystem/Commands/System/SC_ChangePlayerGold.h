#pragma once
// "Change player gold" (atom "SC_Change_pl_gold"): adds gold to a kingdom's treasury, or takes it
// away when negative (an empty treasury stays at 0). The change goes through the kingdom's own
// set operation (7000172) and is announced with 7000175 {kingdom, change asked for}. Triggers run
// on every peer in the same quant, so the change is alike everywhere without a user action.
// The same item is offered a second time as "player.change_gold" (SC_ChangePlayerGold2).
//
// Page: "Kingdom" (one of the mission's kingdoms), "Gold" (int). Label "K: <kingdom>; G: <gold>".
// Script text: {SC_Change_pl_gold  "<kingdom>" <gold>}. On the mission check (7000398) a kingdom
// the mission lacks is reported.
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/TriggersSystem/ParamNames.h"
#include "Game/TriggersSystem/SC_Item.h"
#include "Game/Utility/TriggerParams.h"
#include "engine/core/EventData.h"
#include "engine/core/Eventable.h"
#include "engine/scene/ScriptItems.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

class SC_ChangePlayerGold : public SC_Item<xHelper::eScriptCommand>, public eEventable {
public:
    SC_ChangePlayerGold();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }

    string& Kingdom() { return m_kingdom.Value(); }
    int& Gold() { return m_gold.Value(); }
    string DDA_Export() const override;
    void Store(xHelper::eCompiler& compiler) override;
    void HandleEvent(const eEvent& event) override;

protected:
    void HandleFields() override {
        m_kingdom.HandleDDA();
        m_gold.HandleDDA();
    }

private:
    DDATemplatedSelectParam<string, ParamNameGenerated_Kingdomname, &Game::GetKingdoms> m_kingdom;
    DDATemplatedParam<int, ParamNameGenerated_Goldname> m_gold;
};

class SC_ChangePlayerGold2 : public SC_ChangePlayerGold {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_SC_Change_pl_gold : public xScript::eAtom {
public:
    static constexpr const char* NAME = "SC_Change_pl_gold";
    static constexpr int EV_SCRIPT_GOLD_CHANGED = 7000175;

    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 2); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

// Event 7000175: a script changed the kingdom's gold by `change` (as asked, before clamping).
class ScriptGoldChangedEventData : public eEventData {
public:
    ScriptGoldChangedEventData(Game::Kingdom* k, int delta) : kingdom(k), change(delta) {}
    const char* ClassName() const override { return "class Game::TriggerSystem::ScriptGoldChangedEventData"; }

    Game::Kingdom* kingdom;
    int change;
};

}  // namespace Game::TriggerSystem
