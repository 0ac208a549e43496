/*
 * Implements the console commands that list the artefact and elixir tables, print a weapon's price
 * and toggle the two item editors. The listings share one template, the price comes from the unit
 * decoration tables through WeaponCollection, and the editors are opened by the names their dialog
 * classes are registered under.
 */
#include "Game/InventoryItems/ItemCommands.h"

#include "Game/InventoryItems/ArtefactsDB.h"
#include "Game/InventoryItems/Collections/WeaponCollection.h"
#include "Game/InventoryItems/ElixirsDB.h"
#include "Game/InventoryItems/Editors/InventoryItemsEditor.h"
#include "Game/Utility/ToggleToolWindow.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/script/Arguments.h"

namespace xConsole {

namespace {

// Works for any table with Count and At whose records have a name and a perk. A null table prints
// nothing.
template <class Table>
void Enumerate(const Table* table, const char* kind) {
    if (!table) return;
    for (int i = 0; i < table->Count(); ++i)
        eWriter() << kind << " {name = " << table->At(i).name << "; perk = " << table->At(i).perk << "}" << endl;
}

}  // namespace

int eAtom_zqEnumAllArtefacts::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    Enumerate(Game::ArtefactsDB::Instance(), "Artefact");
    return 0;
}

int eAtom_zqEnumElixirs::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    Enumerate(Game::ElixirsDB::Instance(), "Elixir");
    return 0;
}

int eAtom_zqTestWeaponCost::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    if (!xScript::GetStringArgument(name, args[0], "")) return 0;
    // Only the part after the first slash is looked up, so "axes/axe1" and "axe1" print the same
    // price.
    const Game::Cost* price = Game::WeaponCollection::GetPrice(name);
    if (!price) {
        eWriter(MODE_ERROR) << "No weapon \"" << name << "\" in the weapon collection" << endl;
        return 0;
    }
    // Prints the money part alone, whatever else the price holds.
    eWriter() << price->Get(Game::TreasureKeeper::MONEY) << endl;
    return 0;
}

int eAtom_zqWeaponEditor::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    return Utility::ToggleToolWindow(result, "zqWeaponEditor", "edits the weapons every unit fights with", Game::WeaponEditor::NAME);
}

int eAtom_zqBottleEditor::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    return Utility::ToggleToolWindow(result, "zqBottleEditor", "edits the bottles every unit drinks", Game::BottleEditor::NAME);
}

}  // namespace xConsole
