/*
 * Moves hero residents of the owner's home on to guilds in answer to two building events. The
 * constructor subscribes to both, HandleEvent picks the walk by event id, and each walk reads the
 * owner's Home afresh, so no list of heroes is kept here between events. The walks only notify
 * heroes or set their owner; neither one removes anybody from the home itself.
 */
#include "Game/EntityExtenders/Jailer.h"

#include <vector>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/GuildShopQueries.h"
#include "Game/EntityExtenders/Home.h"
#include "Game/EntityExtenders/UnitHooks.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"

namespace Game {

Jailer::Jailer() {
    SetHandler(Building::EV_MEMBER_DELETED, true);
    SetHandler(Building::EV_CONSTRUCTION_FINISHED, true);
}

// Gives back exactly the two subscriptions taken by the constructor, so a handler added there
// needs its counterpart here.
Jailer::~Jailer() {
    SetHandler(Building::EV_MEMBER_DELETED, false);
    SetHandler(Building::EV_CONSTRUCTION_FINISHED, false);
}

void Jailer::HandleEvent(const eEvent& event) {
    // A definition's jailer has no building to watch.
    if (!Owner()) return;
    if (event.Id() == Building::EV_CONSTRUCTION_FINISHED) {
        const auto* data = event.DataAs<BuildingEventData>();
        if (data && data->building) ReleaseToFoundGuilds();
    } else if (event.Id() == Building::EV_MEMBER_DELETED) {
        const auto* data = event.DataAs<MemberDeletedEventData>();
        if (data && data->building) GiveToGuild(data->building);
    }
}

// The walk depends on an installed hook: without findOwnerBuilding, or when it finds nothing for a
// hero, that hero is not notified and stays listed.
void Jailer::ReleaseToFoundGuilds() {
    // A copy: a hero told to leave may leave the home before the walk ends.
    const Utility::EntitySmartVector& list = GetHome(Owner())->Residents();
    const std::vector<xEntity::eEntity*> residents(list.begin(), list.end());
    for (auto it = residents.rbegin(); it != residents.rend(); ++it) {
        xEntity::eEntity* hero = *it;
        if (!hero || !EntityClasses::IsHero(hero)) continue;
        const UnitHooks& units = InstalledUnitHooks();
        if (units.findOwnerBuilding && units.findOwnerBuilding(hero)) xEntity::eNotify(NC_GO_TO_GUILD).Send(hero);
    }
}

// The walk does not stop at the first match, so one lost member can send several heroes to the
// same guild; the offer is asked again for each. A missing offersUnitType counts as not offered.
// The list is copied because a notified hero may leave the home during the walk.
void Jailer::GiveToGuild(xEntity::eEntity* guild) {
    const Utility::EntitySmartVector& list = GetHome(Owner())->Residents();
    const std::vector<xEntity::eEntity*> residents(list.begin(), list.end());
    for (xEntity::eEntity* hero : residents) {
        if (!hero || !EntityClasses::IsHero(hero)) continue;
        const GuildShopQueries& shops = InstalledGuildShopQueries();
        if (!shops.offersUnitType || !shops.offersUnitType(guild, hero->RawId().Text())) continue;
        xEntity::eNotify(NC_GO_TO_GUILD).Send(hero);
        if (const UnitHooks& units = InstalledUnitHooks(); units.setOwnerBuilding) units.setOwnerBuilding(hero, guild);
    }
}

}  // namespace Game
