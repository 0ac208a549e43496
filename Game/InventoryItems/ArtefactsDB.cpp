/*
 * Fills the artefact table from its XML file and hands out the names. Load passes the file's root
 * to LoadNode, which builds records through ReadArtefact and supplies the two messages for entries
 * left out. The list functions read the table through the global pointer, so SetInstance has to
 * run before they give anything.
 */
#include "Game/InventoryItems/ArtefactsDB.h"

namespace Game {

namespace {

ArtefactsDB* g_instance = nullptr;

ArtefactRecord ReadArtefact(const TXML::Node& node) {
    return {eTag(node.GetString("name")), eTag(node.GetString("perk"))};
}

}  // namespace

ArtefactsDB* ArtefactsDB::Instance() { return g_instance; }
void ArtefactsDB::SetInstance(ArtefactsDB* db) { g_instance = db; }

void ArtefactsDB::Load() {
    LoadFile(FILE_NAME, [this](const TXML::Node& root) { LoadNode(root); });
}

void ArtefactsDB::LoadNode(const TXML::Node& root) {
    LoadRecords(root, &ReadArtefact,
                {[](xConsole::eWriter& w, const ArtefactRecord& r) { w << "Artefact " << r.name << " redifinition "; },
                 [](xConsole::eWriter& w, const ArtefactRecord& r) {
                     w << "Can't load artefact " << r.name << " cause perk " << r.perk << " not exists";
                 }});
}

void ItemNameListArtefacts(std::vector<eTag>& names) {
    if (const ArtefactsDB* db = ArtefactsDB::Instance()) db->ListNames(names);
}

// The tags are gathered first and then turned into text, because the choice list holds strings.
void GetAllArtefacts(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    std::vector<eTag> names;
    ItemNameListArtefacts(names);
    for (const eTag& name : names) items.push_back(name.str());
}

}  // namespace Game
