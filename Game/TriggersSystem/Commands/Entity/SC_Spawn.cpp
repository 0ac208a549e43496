/*
 * Brings new entities into a running mission through five atoms, and builds the editor command
 * that holds one spawner for each. The two zone atoms check the kingdom, resolve a zone and leave
 * the work to SpawnEntitiesInZone. The lair and building atoms split the entity list themselves
 * and share one limit on copies across all its types; the lair queues its copies, while the
 * building lets them out at once. The effect atom spawns a single entity and sets it up step by
 * step.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_Spawn.h"

#include "Game/EntityExtenders/EntityToString.h"
#include "Game/FogOfWar/FogVisor.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/EntityExtenders/NameManager.h"
#include "Game/Spawn/EntitySpawner.h"
#include "Game/Spawn/LairDoor.h"
#include "Game/TriggersSystem/Commands/Entity/SpawnEntitiesInZone.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "Game/Utility/RandomBelow.h"
#include "Game/Nationality/EntityKingdom.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/SetVariable.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Flags.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/Tags.h"
#include "engine/entity/World.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Zone.h"

namespace Game::TriggerSystem {

namespace {

// The numbers must match SpawnerCommandType, since the constructor adds its spawners under those
// values.
const xEnumWithNames::ePair SPAWN_TYPES[] = {
    {"zone spawn", 0}, {"random zone", 1}, {"lair spawn", 2}, {"building spawn", 3}, {"fx spawn", 4}, {nullptr, 0}};

constexpr const char* SPAWN_SOURCE = "TriggersSystem\\Commands\\Entity\\Spawn";

// The zone and random-zone atoms' first test.
bool SpawnKingdomExists(const string& nationality) {
    // When there is no Kingdoms object the kingdom counts as not found, and the same error is
    // written.
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (kingdoms && kingdoms->FindKingdomByName(nationality)) return true;
    xConsole::eWriter(xConsole::MODE_ERROR) << "Can't execute spawn command. Kingdom " << nationality << " not found" << xConsole::endl;
    return false;
}

// The line argument only labels the warning, so that its callers can be told apart; it has no part
// in the search.
const xHelper::eZone* SpawnZone(const string& id, int line) {
    const xHelper::eZone* zone = FindZoneArgument(id);
    if (!zone) xDebug::Warning(0, SPAWN_SOURCE, line, "Spawn trigger activated, but zone param is NULL");
    return zone;
}

// One copy out of the building's door, for its kingdom; false (reported) when none came out.
bool SpawnCopyAtDoor(const xEntity::xRaw::eId& type, xEntity::eEntity* building, const string& name, const eTag& tag) {
    // Tested for each copy, so a building without a door writes this error once for every copy
    // tried. The name parameter serves only the message.
    if (!HasDoorBone(building)) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Can't spawn in " << name << ". Bone \"door\" not found." << xConsole::endl;
        return false;
    }
    if (SpawnAtLairDoor(type, building, GetEntityKingdom(building), 0, tag)) return true;
    xConsole::eWriter(xConsole::MODE_ERROR) << "Can not spawn entity " << type.ResourceName() << " in spawn in building trigger "
                                            << xConsole::endl;
    return false;
}

}  // namespace

void SetSpawnNames() { xEnumWithNames::eTable<SpawnerCommandType>::Set(SPAWN_TYPES); }

SC_Spawn::SC_Spawn() : m_spawners(xEnumWithNames::eTable<SpawnerCommandType>::Get(), SPAWN_ZONE) {
    m_spawners.Add(SPAWN_ZONE, std::make_unique<ZoneSpawnerCommand>());
    m_spawners.Add(SPAWN_RANDOM_ZONE, std::make_unique<RandomZoneSpawnerCommand>());
    m_spawners.Add(SPAWN_LAIR, std::make_unique<LairSpawnerCommand>());
    m_spawners.Add(SPAWN_BUILDING, std::make_unique<BuildingSpawnerCommand>());
    m_spawners.Add(SPAWN_FX, std::make_unique<FXSpawner>());
}

SC_Spawn::eInfo& SC_Spawn::Info() {
    static eInfo info("Spawn", []() -> xHelper::eScriptCommand* { return new SC_Spawn; });
    return info;
}

// The cast is unchecked, so whatever the constructor adds to m_spawners must derive from
// SpawnerCommand.
SpawnerCommand* SC_Spawn::Spawner(int type) const { return static_cast<SpawnerCommand*>(m_spawners.At(type)); }

void SC_Spawn::Store(xHelper::eCompiler& compiler) {
    if (m_spawners.Selected())
        m_spawners.Store(compiler);
    else
        compiler << "{}";
}

void eAtom_SC_SpawnInZone::Perform(const int& count, const string& separator, const string& entities, const string& tag,
                                   const bool& fullHealth, const string& zone, const string& fx, const string& nationality) {
    if (!SpawnKingdomExists(nationality)) return;
    const xHelper::eZone* found = SpawnZone(zone, 624);
    if (found) SpawnEntitiesInZone(entities, separator, fx, count, *found, fullHealth, tag, nationality);
}

void eAtom_SC_SpawnInRandomZone::Perform(const int& count, const string& separator, const string& entities, const string& tag,
                                         const bool& fullHealth, const string& zones, const string& fx, const string& nationality) {
    if (!SpawnKingdomExists(nationality)) return;
    const std::vector<string> ids = SplitScriptList(zones);
    // The empty test keeps the index valid: with three ids the draw gives 0, 1 or 2, and with none
    // there is no draw. Since the generator is synchronised, a draw added, dropped or moved here
    // would shift the values later users get. A missing kingdom returns before the draw.
    const string picked = ids.empty() ? string() : ids[RandomBelow(static_cast<uint32_t>(ids.size()))];
    const xHelper::eZone* found = SpawnZone(picked, 659);
    if (found) SpawnEntitiesInZone(entities, separator, fx, count, *found, fullHealth, tag, nationality);
}

void eAtom_SC_SpawnInLair::Perform(const int& count, const string& separator, const string& entities, const string& tag,
                                   const bool&, const int& lair, const float& delay) {
    // The id is narrowed to unsigned short, the form eEntityObjectId is built from here.
    xEntity::eEntity* entity = xEntity::Find(eEntityObjectId(static_cast<unsigned short>(lair)));
    if (!entity) return;
    EntitySpawner* spawner = EntitySpawner::FromEntity(entity);
    if (!spawner) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Can not spawn in lair " << Utility::EntityToString(entity)
                                                << ": it has no entity spawner" << xConsole::endl;
        return;
    }
    const std::vector<string> types = SplitScriptList(entities, separator);
    // One limit for all types together, not one for each. With two types, a count of 3 and a limit
    // of 4, the first type gets three copies and the second gets one.
    long copies = SpawnCopies(SPAWN_IN_LAIR_ATOM, types.size(), count);
    const eTag tagged(tag);
    // Counts the copies queued so far and is not reset between types, so the second type follows
    // the first in time. With a delay of 2 the four copies of the example above are due after 0,
    // 2, 4 and 6 seconds.
    float k = 0.0f;
    for (const string& piece : types) {
        const xEntity::xRaw::eId type(piece);
        for (int i = 0; i < count && copies > 0; ++i, --copies, k += 1.0f) spawner->Schedule(type, delay * k, tagged);
    }
}

void eAtom_SC_SpawnInBuilding::Perform(const int& count, const string& separator, const string& entities, const string& tag,
                                       const bool&, const string& building) {
    xEntity::eEntity* door = FindEntityByName(building);
    if (!door) return;
    const std::vector<string> types = SplitScriptList(entities, separator);
    // The limit is shared by all types, as in the lair atom.
    long copies = SpawnCopies(SPAWN_IN_BUILDING_ATOM, types.size(), count);
    const eTag tagged(tag);
    for (const string& piece : types) {
        const xEntity::xRaw::eId type(piece);
        // The answer of SpawnCopyAtDoor is not used: a failed copy still counts against the limit,
        // and the next one is tried.
        for (int i = 0; i < count && copies > 0; ++i, --copies) SpawnCopyAtDoor(type, door, building, tagged);
    }
}

void eAtom_SC_SpawnFX::Perform(const string& zone, const string& fx, const string& tag) {
    const xHelper::eZone* found = SpawnZone(zone, 0);
    if (!found) return;
    xEntity::eEntity* effect = xEntity::eSpawn(xEntity::xRaw::eId(fx)).Position(found->Position()).Entity();
    // Every step below works on the effect itself, so a failed spawn has to leave here.
    if (!effect) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Can not spawn fx {name = " << fx << "} in Spawn_FX trigger command" << xConsole::endl;
        return;
    }
    // Keeps the fog from hiding the effect; the visor made further down is separate and opens the
    // fog around it.
    xEntity::xFlags::Set(effect, xEntity::xFlags::not_fogable, 1);
    xEntity::Tagged(effect, eTag(tag), true);
    auto* nationality = dynamic_cast<EntityNationality*>(effect->ExtenderCreate(EntityNationality::NAME));
    // The local player's kingdom is used only outside multiplayer, where each machine could have a
    // different current player.
    if (nationality && !Multiplayer::Initialized()) nationality->SetFatherland(GetCurrentPlayerKingdom());
    // The visor takes the default radius when it is made.
    const float radius = FogVisor::GetDefaultRadius();
    // The radius can reach the new visor only through the shared default, so the order is fixed:
    // save the default, change it, create the visor, restore it.
    FogVisor::SetDefaultRadius(RegisterSimulationFloat("zqFXFogVisorRadius", 1.0f));
    effect->ExtenderCreate(FogVisor::NAME);
    // Without this, visors made later with the default radius would take over the effect's radius.
    FogVisor::SetDefaultRadius(radius);
}

}  // namespace Game::TriggerSystem
