/*
 * Holds the one installed set of guild shop answers; callers must test each pointer for null
 * before calling it.
 */
#include "Game/EntityExtenders/GuildShopQueries.h"

namespace Game {

namespace {

GuildShopQueries& GuildShopAnswers() {
    static GuildShopQueries queries;
    return queries;
}

}  // namespace

void InstallGuildShopQueries(const GuildShopQueries& queries) { GuildShopAnswers() = queries; }

const GuildShopQueries& InstalledGuildShopQueries() { return GuildShopAnswers(); }

}  // namespace Game
