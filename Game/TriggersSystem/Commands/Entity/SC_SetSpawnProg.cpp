/*
 * Replaces the spawn programs of entities picked by name, tag or raw building type. Each atom's
 * Perform fills a ScriptTargets with its own kind of search, narrowed by the zone argument, and
 * the shared helper then calls SetEntitySpawnPrograms on every entity found. The rest gives the
 * editor command its three variants and their labels.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_SetSpawnProg.h"

#include "Game/Spawn/SpawnerExtender.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "engine/entity/Entity.h"

namespace Game::TriggerSystem {

namespace {

// These numbers must match SC_SetSpawnProgramType, whose values are the keys the constructor adds
// its variants under.
const xEnumWithNames::ePair SET_SPAWN_PROG_TYPES[] = {{"name", 0}, {"tag", 1}, {"raw", 2}, {nullptr, 0}};

void SetSpawnProgramsOf(const ScriptTargets& targets, const string& programs) {
    targets.ForEach([&](xEntity::eEntity* entity) { SetEntitySpawnPrograms(entity, programs); });
}

}  // namespace

void SetSpawnProgNames() { xEnumWithNames::eTable<SC_SetSpawnProgramType>::Set(SET_SPAWN_PROG_TYPES); }

// Looks for an existing spawner first, so an extender is created only where there is none. A null
// entity never reaches ExtenderCreate.
void SetEntitySpawnPrograms(xEntity::eEntity* entity, const string& programs) {
    SpawnerExtender* spawner = SpawnerExtender::FromEntity(entity);
    // The dynamic_cast turns a refused or foreign extender into null, and the test below then
    // leaves that entity without programs.
    if (!spawner && entity) spawner = dynamic_cast<SpawnerExtender*>(entity->ExtenderCreate(SpawnerExtender::NAME));
    if (spawner) spawner->RebuildExecutors(programs);
}

void SC_SetProg_Name::Describe(string& label) {
    label = "N: " + SpawnProgParams::Name::Value() + "; Z: " + EntityParams::Zone::Value() + "; S: " + SpawnProgParams::Programs::Value();
}

void SC_SetProg_Tag::Describe(string& label) {
    label = "T: " + EntityParams::SpacedTag::Value() + "; Z: " + EntityParams::Zone::Value() + "; S: " +
            SpawnProgParams::Programs::Value();
}

void SC_SetProg_Raw::Describe(string& label) {
    label = "R: " + SpawnProgParams::Raw::Value() + "; Z:" + EntityParams::Zone::Value() + "; S: " + SpawnProgParams::Programs::Value();
}

// The three variants share the Zone and Spawn_prog parameters and differ in the first one; the
// name variant is the initial choice.
SC_SetSpawnProg::SC_SetSpawnProg() : SC_VariantCommand(xEnumWithNames::eTable<SC_SetSpawnProgramType>::Get(), SET_SPAWN_PROG_NAME) {
    Variants().Add(SET_SPAWN_PROG_NAME, std::make_unique<SC_SetProg_Name>());
    Variants().Add(SET_SPAWN_PROG_TAG, std::make_unique<SC_SetProg_Tag>());
    Variants().Add(SET_SPAWN_PROG_RAW, std::make_unique<SC_SetProg_Raw>());
}

SC_SetSpawnProg::eInfo& SC_SetSpawnProg::Info() {
    static eInfo info("Set spawn prog", []() -> xHelper::eScriptCommand* { return new SC_SetSpawnProg; });
    return info;
}

void eAtom_sc_set_spawn_prog_name::Perform(const string& name, const string& zone, const string& programs) {
    ScriptTargets targets;
    targets.AddNamed(name, FindZoneArgument(zone));
    SetSpawnProgramsOf(targets, programs);
}

void eAtom_sc_set_spawn_prog_tag::Perform(const string& tag, const string& zone, const string& programs) {
    ScriptTargets targets;
    targets.AddTagged(tag, FindZoneArgument(zone));
    SetSpawnProgramsOf(targets, programs);
}

void eAtom_sc_set_spawn_prog_raw::Perform(const string& raw, const string& zone, const string& programs) {
    ScriptTargets targets;
    // The single raw id is wrapped in a list because this search takes several types at once.
    targets.AddBuildingsOfTypes({xEntity::xRaw::eId(raw)}, "", FindZoneArgument(zone));
    SetSpawnProgramsOf(targets, programs);
}

}  // namespace Game::TriggerSystem
