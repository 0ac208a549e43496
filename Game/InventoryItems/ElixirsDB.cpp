/*
 * Fills the elixir table from its file and keeps the pointer through which other code reaches it.
 * Load opens the document and hands its root to LoadNode, which gives the shared loader this
 * table's reader and error texts.
 */
#include "Game/InventoryItems/ElixirsDB.h"

namespace Game {

namespace {

ElixirsDB* g_instance = nullptr;

ElixirRecord ReadElixir(const TXML::Node& node) {
    return {eTag(node.GetString("name")), eTag(node.GetString("type")), eTag(node.GetString("perk"))};
}

}  // namespace

ElixirsDB* ElixirsDB::Instance() { return g_instance; }
void ElixirsDB::SetInstance(ElixirsDB* db) { g_instance = db; }

void ElixirsDB::Load() {
    LoadFile(FILE_NAME, [this](const TXML::Node& root) { LoadNode(root); });
}

// Adds to the records already held, so Clear must come first for a fresh read.
void ElixirsDB::LoadNode(const TXML::Node& root) {
    LoadRecords(root, &ReadElixir,
                {[](xConsole::eWriter& w, const ElixirRecord& r) { w << "Elixir " << r.name << " redifinition "; },
                 [](xConsole::eWriter& w, const ElixirRecord& r) {
                     w << "Can't load elixir " << r.name << " cause perk " << r.perk << " not exists";
                 }});
}

void ItemNameListElixirs(std::vector<eTag>& names) {
    if (const ElixirsDB* db = ElixirsDB::Instance()) db->ListNames(names);
}

}  // namespace Game
