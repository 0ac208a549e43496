/*
 * Prints the enchant table to the console, one line per record.
 */
#include "Game/InventoryItems/EnchantCommands.h"

#include "Game/InventoryItems/EnchantsDB.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/script/Arguments.h"

namespace xConsole {

int eAtom_zqEnumEnchants::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    // No path below changes the result, so a full listing and a missing table return the same.
    xScript::SetErr(result);
    const Game::EnchantsDB* table = Game::EnchantsDB::Instance();
    if (!table) return 0;
    for (int i = 0; i < table->Count(); ++i)
        eWriter() << "Enchant {name = " << table->At(i).name.str() << "; perk = " << table->At(i).perk.str() << "}" << endl;
    return 0;
}

}  // namespace xConsole
