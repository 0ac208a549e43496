#pragma once
// The decoration tables of the unit types, read from "/gameData/units/unit_decour.xml": the
// weapons a shop sells (grouped by kind, each with a price and a ready-made weapon prototype), and
// for each unit type the weapon groups it may use, the armour it may buy at each grade with its
// price, and the models added to it as its level grows. One table serves the whole program.
//
//     <UnitDecour>
//         <Weapons>
//             <Group><s_group>axes</s_group>
//                 <Weapon><s_name>axe1</s_name><f_cost>25</f_cost><s_soundtype>axe</s_soundtype>
//                         <f_timeDiff>1.2</f_timeDiff></Weapon>
//             </Group>
//         </Weapons>
//         <Units>
//             <Unit><s_type>hero_warrior</s_type>
//                 <UseableWeapons><s_w>axes</s_w></UseableWeapons>
//                 <Armour><Item><i_grade>1</i_grade><f_cost>40</f_cost><s_item>armour1</s_item></Item></Armour>
//                 <Upgrades><Up><i_level>2</i_level><s_name>Models\Helm</s_name><s_attachpoint>p_head</s_attachpoint></Up></Upgrades>
//             </Unit>
//         </Units>
//     </UnitDecour>
//
// The first value of a group or unit node names it. Prototypes are shared: the weapon and armour
// collections list the same objects, so a new load or Clear leaves a listed prototype alive.
//
//     const Game::UnitDecour::UnitInfo* info = Game::UnitDecour::Instance().FindUnitInfo(unit->RawId());
//     if (info) for (const auto& upgrade : info->upgrades) ...
#include <map>
#include <memory>
#include <vector>

#include "Game/Kingdoms/TreasureKeeper.h"
#include "engine/core/String.h"
#include "engine/core/Tag.h"
#include "engine/entity/RawId.h"

namespace TXML {
class Node;
}

namespace Game {

class InventoryItem;

class UnitDecour {
public:
    static constexpr const char* FILE_NAME = "/gameData/units/unit_decour.xml";

    // A price (gold only) and the item made from the node: a Weapon or an Armour. An item that
    // failed to be made leaves the entry without prototype.
    struct ItemEntry {
        Cost cost;
        std::shared_ptr<InventoryItem> prototype;
    };
    struct Upgrade {
        int level = 0;
        string name;       // the model's definition (lower case, '/')
        eTag attachPoint;  // the bone it hangs on
    };
    struct UnitInfo {
        eTag type;
        std::map<int, ItemEntry> armour;  // by grade
        std::vector<eTag> useableWeapons;  // weapon group names
        std::vector<Upgrade> upgrades;
    };
    using WeaponGroups = std::map<eTag, std::vector<ItemEntry>>;

    static UnitDecour& Instance();

    // Reads the file. Without force nothing happens once weapon groups were read. An unreadable
    // file writes "Can't load file "<path>"" and changes nothing; a syntax error is reported.
    void Load(bool force = false);
    // Fills the tables from a document's root (emptied first). Empty nodes are reported and
    // skipped; a group or unit node without a text first value throws the document library's
    // exception.
    void LoadFromRoot(const TXML::Node& root);

    const ItemEntry* FindWeaponInfo(const eTag& weapon) const;
    // The record of the unit type that the raw id names, or null.
    const UnitInfo* FindUnitInfo(const xEntity::xRaw::eId& unit) const;
    const UnitInfo* FindUnitInfo(const eTag& type) const;
    // The price of the unit type's armour whose grade is the level taken as a byte, or null.
    const Cost* FindArmourPrice(const eTag& type, int level) const;
    // True when a weapon of a group the unit type may use has this model (compared normalised).
    bool CanUseWeapon(const xEntity::xRaw::eId& unit, const string& model) const;

    const WeaponGroups& GetWeaponGroups() const { return m_weaponGroups; }
    const std::map<eTag, UnitInfo>& GetUnits() const { return m_units; }

    // The record of a type, made empty when it has none.
    UnitInfo& Unit(const eTag& type);
    // Forgets every record (tests; a new load).
    void Clear();

    // Lower case with every '\' turned into '/'.
    static string NormaliseModelName(const string& name);

    // How an armour prototype, made by the class name "Armour", reads its element of the table:
    // false when the item made is no armour. The armour class is the items' (Armour::LoadDefinition),
    // which install the reader when they register the class; until then no armour prototype is made.
    using ArmourReader = bool (*)(InventoryItem& item, const TXML::Node& element);
    // Replaces the reader installed before.
    static void SetArmourReader(ArmourReader reader);

private:
    void LoadWeapons(const TXML::Node& weapons);
    void LoadUnits(const TXML::Node& units);

    WeaponGroups m_weaponGroups;
    std::map<eTag, const ItemEntry*> m_weapons;
    std::map<eTag, UnitInfo> m_units;
};

}  // namespace Game
