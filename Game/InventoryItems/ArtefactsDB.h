#pragma once
// The artefacts that exist and the perk each gives, read at start-up (after the perks) from
// "/gameData/units/unit_artefacts.xml"; the application object owns the table.
//
//     <Artefacts>
//         <Artefact><s_name>ring_of_haste</s_name><s_perk>haste</s_perk></Artefact>
//     </Artefacts>
//
// The first 128 children count. A repeated name ("Artefact <name> redifinition ") or a perk the
// perks table lacks ("Can't load artefact <name> cause perk <perk> not exists") is left out.
#include <vector>

#include "Game/InventoryItems/ItemTable.h"
#include "engine/core/Tag.h"
#include "engine/dda/ValueInfo.h"

namespace Game {

struct ArtefactRecord {
    eTag name;
    eTag perk;
};

class ArtefactsDB : public ItemTable<ArtefactRecord, 128> {
public:
    static constexpr const char* FILE_NAME = "/gameData/units/unit_artefacts.xml";

    // The table the application object installed, or null.
    static ArtefactsDB* Instance();
    static void SetInstance(ArtefactsDB* db);

    void Load();
    void LoadNode(const TXML::Node& root);
};

// Every artefact name, in table order (the editors' lists); nothing without a table.
void ItemNameListArtefacts(std::vector<eTag>& names);
// The same as an editor's choice list.
void GetAllArtefacts(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);

}  // namespace Game
