/*
 * Changes a kingdom's gold from a script and provides the editor command that writes that script.
 * Store emits the kingdom and then the amount, and the atom's Execute reads them in that order.
 * The editor item and the atom both look the kingdom up by name, the item when the mission is
 * checked and the atom on each run.
 */
#include "Game/TriggersSystem/Commands/System/SC_ChangePlayerGold.h"

#include <algorithm>
#include <limits>

#include "Game/Utility/StoreQuotedParam.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/core/ToString.h"
#include "engine/scene/MissionCheck.h"
#include "engine/scene/ScriptCompiler.h"
#include "engine/script/Arguments.h"

namespace Game::TriggerSystem {

namespace {

// Null when there is no kingdoms object as well as when the name is unknown, so callers need one
// test.
Game::Kingdom* FindKingdom(const string& name) {
    const Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    return kingdoms ? kingdoms->FindKingdomByName(name) : nullptr;
}

}  // namespace

// Without this subscription HandleEvent would not hear the mission check.
SC_ChangePlayerGold::SC_ChangePlayerGold() { SetHandler(xHelper::EV_VALIDATE_MISSION_ITEMS, true); }

SC_ChangePlayerGold::eInfo& SC_ChangePlayerGold::Info() {
    static eInfo info("Change player gold", []() -> xHelper::eScriptCommand* { return new SC_ChangePlayerGold; });
    return info;
}

SC_ChangePlayerGold::eInfo& SC_ChangePlayerGold2::Info() {
    static eInfo info("player.change_gold", []() -> xHelper::eScriptCommand* { return new SC_ChangePlayerGold2; });
    return info;
}

string SC_ChangePlayerGold::DDA_Export() const { return "K: " + m_kingdom.Value() + "; G: " + ToString(m_gold.Value()); }

void SC_ChangePlayerGold::Store(xHelper::eCompiler& compiler) {
    compiler << "{SC_Change_pl_gold ";
    m_kingdom.StoreParams(compiler);
    m_gold.StoreParams(compiler);
    compiler << "}";
}

void SC_ChangePlayerGold::HandleEvent(const eEvent& event) {
    if (event.Id() != xHelper::EV_VALIDATE_MISSION_ITEMS) return;
    if (!FindKingdom(m_kingdom.Value()))
        xConsole::eWriter(xConsole::MODE_ERROR) << "Can't find kingdom <" << m_kingdom.Value()
                                                << ">. Please check triggers and quests kingditions" << xConsole::endl;
}

int eAtom_SC_Change_pl_gold::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    int change = 0;
    if (!xScript::GetStringArgument(name, args[0], "1") || !xScript::GetIntArgument(change, args[1], "2")) return 0;
    Game::Kingdom* kingdom = FindKingdom(name);
    if (!kingdom) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Kingdom <" << name << ">" << " not found. Please check triggers and quests!"
                                                << xConsole::endl;
        return 0;
    }
    // The sum is made in double, so a large change cannot overflow before the clamp. With 100 gold
    // and a change of -250 it is -150 and the treasury is set to 0; the upper bound keeps the cast
    // back to float in range.
    const double wanted = static_cast<double>(kingdom->Get(TreasureKeeper::MONEY)) + change;
    const double amount = std::clamp(wanted, 0.0, static_cast<double>(std::numeric_limits<float>::max()));
    kingdom->SetTreasure(TreasureKeeper::MONEY, static_cast<float>(amount));
    // Sent after the treasury is set, so listeners already find the new amount. In the example
    // above the event carries -250, although only 100 was taken.
    eEvent(EV_SCRIPT_GOLD_CHANGED, new ScriptGoldChangedEventData(kingdom, change)).Send();
    return 0;
}

}  // namespace Game::TriggerSystem
