#pragma once
// The fifteen kinds of goods a building sells, by id, and their names. The name table keeps a
// stored order of its own (the order of listings and of the packed form):
//
//     position  0 units(0) 1 buildings(1) 2 potions(6) 3 weapon(7) 4 rest(8) 5 experience(9)
//               6 armour(10) 7 inventions(3) 8 actions(11) 9 elixir(12) 10 artefact(13)
//               11 enchant(14) 12 temporary_action(4) 13 unit_upgrade(2) 14 lord(5)
//
// The data-definition parameter "Commodity type" shows and stores a kind by its name and packs it
// as its position in that table (4 bytes; -1 for an id not in the table).
#include <string_view>

namespace xDda {
class eEnumType;
}

namespace Game::Trading {

enum CommodityType : int {
    CT_UNIT = 0,
    CT_BUILDING = 1,
    CT_UNIT_UPGRADE = 2,
    CT_INVENTION = 3,
    CT_TEMPORARY_ACTION = 4,
    CT_LORD = 5,
    CT_POTION = 6,
    CT_WEAPON = 7,
    CT_REST = 8,
    CT_EXPERIENCE = 9,
    CT_ARMOUR = 10,
    CT_ACTION = 11,
    CT_ELIXIR = 12,
    CT_ARTEFACT = 13,
    CT_ENCHANT = 14,
    CT_COUNT = 15,
    CT_NONE = -1,
};

// The kind's name; null for an id not in the table.
const char* CommodityTypeName(int kind);
// The kind id of a name; -1 for a name not in the table.
int CommodityTypeFromName(std::string_view name);
bool IsCommodityType(int kind);

// The packed form: the kind's position in the name table (-1 for an id not in it), and back
// (-1 for a position out of range).
int CommodityTypePack(int kind);
int CommodityTypeUnpack(int position);
// The enumeration of the names in table order ("CommodityType").
const xDda::eEnumType& CommodityTypeEnum();

// Declares the parameter "Commodity type" on the current page, exchanging the kind id through
// its packed form; true when a new kind was taken.
bool DDACommodityTypeParam(int& kind);

}  // namespace Game::Trading
