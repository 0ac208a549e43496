#pragma once
// What a unit and a jailer ask of a guild's shop: whether the shop lists a unit type (a unit
// looking for its owner building, Unit::FindOwnerBuilding), and whether it offers the type now
// (that unit, and a jailer giving a prisoner to a guild). The shops are the trade's, which installs
// the two answers when it registers; until then no guild lists or offers any type.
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
// The answers as the trade installed them (both null before).
const GuildShopQueries& InstalledGuildShopQueries();

}  // namespace Game
