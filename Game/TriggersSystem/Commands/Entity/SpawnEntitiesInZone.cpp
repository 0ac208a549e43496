/*
 * Fills a zone with new entities from a list of types. The list is split first, SpawnCopies then
 * fixes how many copies the whole run may make, and each copy goes through SpawnCopyInZone, which
 * picks the place, spawns and afterwards heals, tags and adds the effect. All types share that one
 * allowance, so early types can use it up before later ones get a turn. The first copy that fails
 * ends the run for the remaining types too.
 */
#include "Game/TriggersSystem/Commands/Entity/SpawnEntitiesInZone.h"

#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Spawn/SpawnOfKingdom.h"
#include "Game/Spawn/SpawnPlaceFinder.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "Game/Utility/CallDDAFunction.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/Tags.h"
#include "engine/geometry/VirtualFunction.h"
#include "engine/scene/Land.h"
#include "engine/scene/Zone.h"

namespace Game::TriggerSystem {

namespace {

// Full health, with a building's damage state brought up to date before and after.
void HealFully(xEntity::eEntity* entity) {
    Health* health = FindExtender<Health>(entity);
    // An entity without a health extender is left as it is.
    if (!health) return;
    Building* building = Building::FromEntity(entity);
    if (building) building->OnHealthChanged();
    health->SetValue(health->GetMax());
    if (building) building->OnHealthChanged();
}

// One copy of the type in the zone; false when the engine spawned none.
bool SpawnCopyInZone(const xEntity::xRaw::eId& type, const xHelper::eZone& zone, const xEntity::xRaw::eId& fx, bool fullHealth,
                     const eTag& tag, const string& nationality) {
    // The zone's position is the starting value and stays the point when the zone has no area to
    // draw from.
    Vec2 inside(zone.Position().x, zone.Position().y);
    if (zone.Area()) Utility::CallDDAFunction(xGeometry::virtual_random_inside_point.Name(), inside, *zone.Area(),
                                              xGeometry::virtual_random_inside_point);
    const Vec3 point(inside.x, inside.y, xScene::LandAltitude(inside.x, inside.y));
    // The entity and its effect both use this place, not the drawn point, so they appear together
    // even when the point had to be moved.
    const Vec3 place = FindSpawnPlace(type, point);
    // A type with a nationality enters the world with the kingdom already set, so that whoever
    // hears it enter (the units' observer) finds its kingdom.
    const bool ofKingdom = !nationality.empty() && EntityNationality::Find(type.Entity());
    xEntity::eSpawn spawn(type);
    spawn.Position(place).Manager(0);
    xEntity::eEntity* entity = ofKingdom ? SpawnOfKingdom(spawn, KingdomDescriptor(eTag(nationality))) : spawn.Entity();
    if (!entity) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Can not spawn entity " << type.ResourceName() << " in spawn in zone trigger "
                                                << xConsole::endl;
        return false;
    }
    if (fullHealth) HealFully(entity);
    xEntity::Tagged(entity, tag, true);
    if (fx.Valid()) xEntity::eSpawn(fx).Position(place).Manager(3).Entity();
    return true;
}

}  // namespace

long SpawnCopies(std::string_view atom, std::size_t types, int count) {
    if (count <= 0 || types == 0) return 0;
    // Multiplied in 64 bits, because 2 types at 2000000000 each give 4000000000, which would
    // overflow an int before the limit is checked.
    const long long asked = static_cast<long long>(types) * count;
    if (asked <= MAX_SPAWN_COPIES) return static_cast<long>(asked);
    xConsole::eWriter(xConsole::MODE_ERROR) << atom << ": " << static_cast<long>(asked) << " copies asked, a world holds "
                                            << MAX_SPAWN_COPIES << "; the rest is dropped" << xConsole::endl;
    return MAX_SPAWN_COPIES;
}

void SpawnEntitiesInZone(const string& entities, const string& separator, const string& fx, int count, const xHelper::eZone& zone,
                         bool fullHealth, const string& tag, const string& nationality) {
    const xEntity::xRaw::eId effect(fx);
    const eTag tagged(tag);
    const std::vector<string> types = SplitScriptList(entities, separator);
    // With 3 types and a count of 30000, 90000 copies are asked and 65535 allowed: the first two
    // types get 30000 each, the third 5535.
    long copies = SpawnCopies("Spawn in zone", types.size(), count);
    for (const string& piece : types) {
        const xEntity::xRaw::eId type(piece);
        for (int i = 0; i < count && copies > 0; ++i, --copies)
            if (!SpawnCopyInZone(type, zone, effect, fullHealth, tagged, nationality)) return;
    }
}

}  // namespace Game::TriggerSystem
