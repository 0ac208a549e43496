/*
 * Translates a commodity kind between its id, its name and its packed position, all from one
 * table. Ids and positions differ, so a lookup by id searches for the row, while a lookup by
 * position indexes the table directly. The editor parameter packs the id, exchanges the position
 * and unpacks the answer.
 */
#include "Game/EntityTrading/Commodities/CommodityType.h"

#include <array>
#include <string>
#include <vector>

#include "engine/dda/Exchange.h"
#include "engine/dda/Type.h"

namespace Game::Trading {

namespace {

struct KindName {
    const char* name;
    int kind;
};

// Row order is the packed form, so moving a row changes what stored positions mean. Keep as many
// rows as CT_COUNT: a missing one would leave a null name for the searches to compare.
constexpr std::array<KindName, CT_COUNT> TABLE = {{
    {"units", CT_UNIT},
    {"buildings", CT_BUILDING},
    {"potions", CT_POTION},
    {"weapon", CT_WEAPON},
    {"rest", CT_REST},
    {"experience", CT_EXPERIENCE},
    {"armour", CT_ARMOUR},
    {"inventions", CT_INVENTION},
    {"actions", CT_ACTION},
    {"elixir", CT_ELIXIR},
    {"artefact", CT_ARTEFACT},
    {"enchant", CT_ENCHANT},
    {"temporary_action", CT_TEMPORARY_ACTION},
    {"unit_upgrade", CT_UNIT_UPGRADE},
    {"lord", CT_LORD},
}};

}  // namespace

bool IsCommodityType(int kind) { return kind >= 0 && kind < CT_COUNT; }

// Kind 2 is found at position 13, "unit_upgrade"; indexing by the id itself would give "potions".
const char* CommodityTypeName(int kind) {
    const int position = CommodityTypePack(kind);
    return position < 0 ? nullptr : TABLE[static_cast<size_t>(position)].name;
}

int CommodityTypeFromName(std::string_view name) {
    for (const KindName& entry : TABLE)
        if (name == entry.name) return entry.kind;
    return CT_NONE;
}

int CommodityTypePack(int kind) {
    for (size_t i = 0; i < TABLE.size(); ++i)
        if (TABLE[i].kind == kind) return static_cast<int>(i);
    return -1;
}

int CommodityTypeUnpack(int position) {
    return position >= 0 && position < CT_COUNT ? TABLE[static_cast<size_t>(position)].kind : CT_NONE;
}

const xDda::eEnumType& CommodityTypeEnum() {
    // Built on the first call and kept from then on, so the address put into a value info stays
    // valid.
    static const xDda::eEnumType type("CommodityType", [] {
        std::vector<string> names;
        for (const KindName& entry : TABLE) names.emplace_back(entry.name);
        return names;
    }());
    return type;
}

bool DDACommodityTypeParam(int& kind) {
    xDda::eValueInfo info = xDda::eValueInfo::Default();
    info.names = &CommodityTypeEnum();
    int packed = CommodityTypePack(kind);
    if (!xDda::Exchange("Commodity type", packed, info)) return false;
    kind = CommodityTypeUnpack(packed);
    return true;
}

}  // namespace Game::Trading
