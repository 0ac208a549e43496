#pragma once
// What a unit asks of a guild's shop while it looks for its owner building
// (Unit::FindOwnerBuilding): whether the shop lists the unit's type, and whether it offers the type
// now. The shops are the trade's, which installs the two answers when it registers; until then no
// guild lists any type.
#include <string_view>

namespace xEntity {
class eEntity;
}

namespace Game {

struct GuildShopQueries {
    bool (*listsUnitType)(const xEntity::eEntity* building, std::string_view unitType) = nullptr;
    bool (*offersUnitType)(const xEntity::eEntity* building, std::string_view unitType) = nullptr;
};

void InstallGuildShopQueries(const GuildShopQueries& queries);
// The answers as the trade installed them (empty until then).
const GuildShopQueries& InstalledGuildShopQueries();

}  // namespace Game
