#pragma once
// The elixirs that shops sell: each with its type (an elixir type name, "wisdom" ... 
// "regeneration") and the perk it gives, read at start-up (after the perks) from
// "/gameData/units/unit_elixirs.xml"; the application object owns the table.
//
//     <Elixirs>
//         <Elixir><s_name>elixir_speed</s_name><s_type>speed</s_type><s_perk>haste</s_perk></Elixir>
//     </Elixirs>
//
// The first 64 children count; a repeated name or an unknown perk is left out with an error.
#include <vector>

#include "Game/InventoryItems/ItemTable.h"
#include "engine/core/Tag.h"

namespace Game {

struct ElixirRecord {
    eTag name;
    eTag type;
    eTag perk;
};

class ElixirsDB : public ItemTable<ElixirRecord, 64> {
public:
    static constexpr const char* FILE_NAME = "/gameData/units/unit_elixirs.xml";

    static ElixirsDB* Instance();
    static void SetInstance(ElixirsDB* db);

    void Load();
    void LoadNode(const TXML::Node& root);
};

// Every elixir name, in table order; nothing without a table.
void ItemNameListElixirs(std::vector<eTag>& names);

}  // namespace Game
