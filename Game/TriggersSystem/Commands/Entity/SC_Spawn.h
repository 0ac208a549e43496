#pragma once
// "Spawn": brings new entities into the world while a mission runs. Its "spawn type" ("zone spawn"
// 0 at first, "random zone" 1, "lair spawn" 2, "building spawn" 3, "fx spawn" 4) picks one of five
// spawners (SpawnerCommand.h), each with its fields and its atom; a spawn type the table lacks
// (-1 from a mission file) compiles to "{}". The tree label is the engine's own.
//
// The atoms (arguments as the spawners write them):
//   SC_SpawnInZone        the kingdom first ("Can't execute spawn command. Kingdom <k> not found"),
//                         then the zone (none: the debug warning "Spawn trigger activated, but
//                         zone param is NULL"), then SpawnEntitiesInZone.
//   SC_SpawnInRandomZone  the kingdom, then one zone of the list drawn from the synchronised
//                         generator (one draw per run, also for count 0; none for an empty list),
//                         then as above in that zone.
//   SC_SpawnInLair        queues the entities on the lair's entity spawner (the lair by its object
//                         id; none: nothing), one after the other `delay` seconds apart - the n-th
//                         (from 0) due n x delay seconds from now; the spawner lets them out on its
//                         own schedule (held while it is off). A lair without an entity spawner is
//                         reported and queues nothing. full_health does not apply, nor a kingdom.
//   SC_SpawnInBuilding    the entities at once out of the named building's door, of its kingdom,
//                         tagged; a building without a door, or a copy the engine refuses, is
//                         reported and that copy skipped. full_health does not apply.
//   SC_SpawnFX            one effect at the zone's position (a zone the mission lacks: the debug
//                         warning above, nothing spawned), seen through the fog, tagged, of the
//                         current player's kingdom in single play, opening the fog around itself
//                         with the radius "zqFXFogVisorRadius"; an effect the engine does not spawn
//                         writes "Can not spawn fx {name = <fx>} in Spawn_FX trigger command".
// Entity types are raw ids (lower case, '/' for '\'); a name leaving the repository ("..", an
// absolute name) names no definition and spawns nothing.
#include "Game/TriggersSystem/CommandAtom.h"
#include "Game/TriggersSystem/Commands/Entity/SpawnerCommand.h"
#include "Game/TriggersSystem/SC_Item.h"
#include "Game/TriggersSystem/SC_Variants.h"
#include "engine/scene/ScriptItems.h"

namespace Game::TriggerSystem {

enum SpawnerCommandType : int { SPAWN_ZONE = 0, SPAWN_RANDOM_ZONE = 1, SPAWN_LAIR = 2, SPAWN_BUILDING = 3, SPAWN_FX = 4 };

// The name table, made known when the family registers.
void SetSpawnNames();

class SC_Spawn : public SC_Item<xHelper::eScriptCommand> {
public:
    SC_Spawn();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
    void Store(xHelper::eCompiler& compiler) override;

    SC_Variants& Spawners() { return m_spawners; }
    // The spawner of that spawn type, or null.
    SpawnerCommand* Spawner(int type) const;

protected:
    void HandleFields() override { m_spawners.HandleDDA("spawn type"); }

private:
    SC_Variants m_spawners;
};

inline constexpr char SPAWN_IN_ZONE_ATOM[] = "SC_SpawnInZone";
inline constexpr char SPAWN_IN_RANDOM_ZONE_ATOM[] = "SC_SpawnInRandomZone";
inline constexpr char SPAWN_IN_LAIR_ATOM[] = "SC_SpawnInLair";
inline constexpr char SPAWN_IN_BUILDING_ATOM[] = "SC_SpawnInBuilding";
inline constexpr char SPAWN_FX_ATOM[] = "SC_SpawnFX";

// count, separator, entities, tag, full_health, zone, fx, nationality
class eAtom_SC_SpawnInZone : public CommandAtom<SPAWN_IN_ZONE_ATOM, int, string, string, string, bool, string, string, string> {
    void Perform(const int& count, const string& separator, const string& entities, const string& tag, const bool& fullHealth,
                 const string& zone, const string& fx, const string& nationality) override;
};

// count, separator, entities, tag, full_health, zones, fx, nationality
class eAtom_SC_SpawnInRandomZone
    : public CommandAtom<SPAWN_IN_RANDOM_ZONE_ATOM, int, string, string, string, bool, string, string, string> {
    void Perform(const int& count, const string& separator, const string& entities, const string& tag, const bool& fullHealth,
                 const string& zones, const string& fx, const string& nationality) override;
};

// count, separator, entities, tag, full_health, lair object id, delay
class eAtom_SC_SpawnInLair : public CommandAtom<SPAWN_IN_LAIR_ATOM, int, string, string, string, bool, int, float> {
    void Perform(const int& count, const string& separator, const string& entities, const string& tag, const bool& fullHealth,
                 const int& lair, const float& delay) override;
};

// count, separator, entities, tag, full_health, building
class eAtom_SC_SpawnInBuilding : public CommandAtom<SPAWN_IN_BUILDING_ATOM, int, string, string, string, bool, string> {
    void Perform(const int& count, const string& separator, const string& entities, const string& tag, const bool& fullHealth,
                 const string& building) override;
};

// zone, fx, tag
class eAtom_SC_SpawnFX : public CommandAtom<SPAWN_FX_ATOM, string, string, string> {
    void Perform(const string& zone, const string& fx, const string& tag) override;
};

}  // namespace Game::TriggerSystem
