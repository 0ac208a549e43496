#pragma once
// The enchantments that shops sell: each with the perk it gives and its purchase kind (from a
// kind name such as "enchant_attack"; -1 for a name the kinds lack), read at start-up (after the
// perks) from "/gameData/units/unit_enchants.xml"; the application object owns the table.
//
//     <Enchants>
//         <Enchant><s_name>venom</s_name><s_perk>poison</s_perk><s_type>enchant_attack</s_type></Enchant>
//     </Enchants>
//
// Loading writes "Loaded file "<path>"." first. The first 32 children count; a repeated name or
// an unknown perk is left out with an error.
#include "Game/InventoryItems/ItemTable.h"
#include "engine/core/Tag.h"

namespace Game {

struct EnchantRecord {
    eTag name;
    eTag perk;
    int type = -1;
};

class EnchantsDB : public ItemTable<EnchantRecord, 32> {
public:
    static constexpr const char* FILE_NAME = "/gameData/units/unit_enchants.xml";

    static EnchantsDB* Instance();
    static void SetInstance(EnchantsDB* db);

    void Load();
    void LoadNode(const TXML::Node& root);
};

}  // namespace Game
