/*
 * Fills the enchant table from its file and holds the pointer other code reaches it by. Load reads
 * the document and passes the root to LoadNode, where the shared loader checks names and perks.
 */
#include "Game/InventoryItems/EnchantsDB.h"

#include "Game/InventoryItems/PurchaseKinds.h"
#include "engine/core/Colors.h"

namespace Game {

namespace {

EnchantsDB* g_enchants = nullptr;

EnchantRecord ReadEnchant(const TXML::Node& node) {
    // An unknown kind name becomes -1 and the record is still kept, since the loader checks only
    // name and perk.
    return {eTag(node.GetString("name")), eTag(node.GetString("perk")), PurchaseKindFromName(node.GetString("type"))};
}

}  // namespace

EnchantsDB* EnchantsDB::Instance() { return g_enchants; }
void EnchantsDB::SetInstance(EnchantsDB* db) { g_enchants = db; }

void EnchantsDB::Load() {
    LoadFile(FILE_NAME, [this](const TXML::Node& root) {
        // Runs once the document has been read, so the line does not mean that every record was
        // accepted.
        xConsole::eWriter() << xColors::YELLOW << "Loaded file \"" << FILE_NAME << "\"." << xConsole::endl;
        LoadNode(root);
    });
}

void EnchantsDB::LoadNode(const TXML::Node& root) {
    LoadRecords(root, &ReadEnchant,
                {[](xConsole::eWriter& w, const EnchantRecord& r) {
                     w << "Enchant \"" << r.name << "\" redifinition. Check \"" << FILE_NAME << "\" file for errors.";
                 },
                 [](xConsole::eWriter& w, const EnchantRecord& r) {
                     w << "Can't load enchant \"" << r.name << "\" cause perk \"" << r.perk << "\" not exists.";
                 }});
}

}  // namespace Game
