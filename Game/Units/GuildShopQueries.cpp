/*
 * Keeps a single shared pair of query functions that units read; installing again replaces both at
 * once.
 */
#include "Game/Units/GuildShopQueries.h"

namespace Game {

namespace {

GuildShopQueries& GuildShopQueriesSlot() {
    static GuildShopQueries queries;
    return queries;
}

}  // namespace

void InstallGuildShopQueries(const GuildShopQueries& queries) { GuildShopQueriesSlot() = queries; }

const GuildShopQueries& InstalledGuildShopQueries() { return GuildShopQueriesSlot(); }

}  // namespace Game
