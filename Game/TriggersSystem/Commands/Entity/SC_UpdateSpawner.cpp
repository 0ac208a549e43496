/*
 * Turns entity spawners on or off for script commands. The raw atom walks the building observer's
 * list itself, while the tag and name atoms leave the search to ScriptTargets. All three gather
 * their targets first and then pass them to SetSpawners, which sets the enabled flag. The rest
 * names the variants and states and builds the labels.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_UpdateSpawner.h"

#include "Game/Buildings/BuildingObserver.h"
#include "Game/Spawn/EntitySpawner.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "engine/entity/Entity.h"

namespace Game::TriggerSystem {

namespace {

const xEnumWithNames::ePair UPDATE_SPAWNER_TYPES[] = {{"raw", 0}, {"tag", 1}, {"name", 2}, {nullptr, 0}};
const xEnumWithNames::ePair SPAWNER_STATES[] = {{"off", 0}, {"on", 1}, {nullptr, 0}};

// NameOf gives null for a number outside the table, and a string must not be built from null.
// State 5 therefore shows as "S: " with nothing after it, although SetSpawners treats it as on.
string StateName(int state) {
    const char* name = xEnumWithNames::NameOf(SPAWNER_STATES, state);
    return name ? name : "";
}

void SetSpawners(const ScriptTargets& targets, int state) {
    targets.ForEach([&](xEntity::eEntity* entity) {
        // Only 0 disables: 1, 5 and -1 all enable. Tag and name searches can bring in entities
        // without a spawner, which the null test drops.
        if (EntitySpawner* spawner = EntitySpawner::FromEntity(entity)) spawner->SetEnabled(state != 0);
    });
}

}  // namespace

void SetUpdateSpawnerNames() {
    xEnumWithNames::eTable<SC_UpdateSpawnerType>::Set(UPDATE_SPAWNER_TYPES);
    xEnumWithNames::eTable<SC_SpawnerState>::Set(SPAWNER_STATES);
}

void SC_UpdateSpawnerTypeRaw::Describe(string& label) {
    label = "R: " + UpdateSpawnerParams::Logovo::Value() + "; S: " + StateName(UpdateSpawnerParams::State::Value()) +
            "; Z: " + EntityParams::Zone::Value();
}

void SC_UpdateSpawnerTypeTag::Describe(string& label) {
    label = "T: " + EntityParams::SpacedTag::Value() + "; S: " + StateName(UpdateSpawnerParams::State::Value()) +
            "; Z: " + EntityParams::Zone::Value();
}

void SC_UpdateSpawnerTypeName::Describe(string& label) {
    label = "N: " + EntityParams::Name::Value() + "; S: " + StateName(UpdateSpawnerParams::State::Value()) + "; Z: " +
            EntityParams::Zone::Value();
}

SC_UpdateSpawner::SC_UpdateSpawner() : SC_VariantCommand(xEnumWithNames::eTable<SC_UpdateSpawnerType>::Get(), UPDATE_SPAWNER_RAW) {
    Variants().Add(UPDATE_SPAWNER_RAW, std::make_unique<SC_UpdateSpawnerTypeRaw>());
    Variants().Add(UPDATE_SPAWNER_TAG, std::make_unique<SC_UpdateSpawnerTypeTag>());
    Variants().Add(UPDATE_SPAWNER_NAME, std::make_unique<SC_UpdateSpawnerTypeName>());
}

SC_UpdateSpawner::eInfo& SC_UpdateSpawner::Info() {
    static eInfo info("Update spawner", []() -> xHelper::eScriptCommand* { return new SC_UpdateSpawner; });
    return info;
}

void eAtom_sc_update_spawner_raw::Perform(const string& lair, const int& state, const string& zone) {
    const BuildingObserver* observer = BuildingObserver::Get();
    // Without an observer there is no list to walk, so the command ends without changing anything.
    if (!observer) return;
    // Looked up once, ahead of the loop, because the same zone is tested for every building.
    const xHelper::eZone* within = FindZoneArgument(zone);
    ScriptTargets targets;
    // The null test has to come first, as the later conditions use the building. Matches are only
    // collected here and switched after the walk, so no spawner changes state while the observer's
    // list is being iterated.
    for (xEntity::eEntity* building : observer->GetBuildings())
        if (building && EntitySpawner::FromEntity(building) && xEntity::Name(building) == lair && InZone(within, building))
            targets.Add(building);
    SetSpawners(targets, state);
}

void eAtom_sc_update_spawner_tag::Perform(const string& tag, const int& state, const string& zone) {
    ScriptTargets targets;
    targets.AddTagged(tag, FindZoneArgument(zone));
    SetSpawners(targets, state);
}

void eAtom_sc_update_spawner_name::Perform(const string& name, const int& state, const string& zone) {
    ScriptTargets targets;
    targets.AddNamed(name, FindZoneArgument(zone));
    SetSpawners(targets, state);
}

}  // namespace Game::TriggerSystem
