#pragma once
// "Update spawner": switches lairs and other spawning buildings on ("on", any State but 0) or off
// (State 0) - the enabled flag of their entity spawner (Game::EntitySpawner); what a disabled
// spawner holds back is the spawner's business. Entities without one are passed over silently.
//
// By "type" ("raw" 0 at first, "tag" 1, "name" 2):
//   raw   Logovo, State, Zone  {sc_update_spawner_raw "lair" 1 "z"}   "R: lair; S: on; Z: z"
//   tag   Tag, State, Zone     {sc_update_spawner_tag "t" 0 "z"}      "T: t; S: off; Z: z"
//   name  Name, State, Zone    {sc_update_spawner_name "n" 1 "z"}     "N: n; S: on; Z: z"
// "Logovo" is a lair type by its engine name: every building of the building observer with that
// name is set. A zone id no mission zone has restricts nothing. The label shows a State outside
// the table as an empty text.
#include "Game/Spawn/SpawnBrowseLists.h"
#include "Game/TriggersSystem/CommandAtom.h"
#include "Game/TriggersSystem/Commands/Entity/EntityParams.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"

namespace Game::TriggerSystem {

enum SC_UpdateSpawnerType : int { UPDATE_SPAWNER_RAW = 0, UPDATE_SPAWNER_TAG = 1, UPDATE_SPAWNER_NAME = 2 };
enum SC_SpawnerState : int { SPAWNER_OFF = 0, SPAWNER_ON = 1 };

// The name tables, made known when the family registers.
void SetUpdateSpawnerNames();

namespace UpdateSpawnerParams {
using Logovo = DDATemplatedSelectParam<string, ParamNameGenerated_Logovoname, &Game::GetEntitySpawners>;
using State = DDATemplatedParam<SC_SpawnerState, ParamNameGenerated_Statename>;
}  // namespace UpdateSpawnerParams

inline constexpr char UPDATE_SPAWNER_RAW_ATOM[] = "sc_update_spawner_raw";
inline constexpr char UPDATE_SPAWNER_TAG_ATOM[] = "sc_update_spawner_tag";
inline constexpr char UPDATE_SPAWNER_NAME_ATOM[] = "sc_update_spawner_name";

class SC_UpdateSpawnerTypeRaw
    : public SC_Variant<UPDATE_SPAWNER_RAW_ATOM,
                        TriggerParams<UpdateSpawnerParams::Logovo, UpdateSpawnerParams::State, EntityParams::Zone>> {
public:
    void Describe(string& label) override;
};

class SC_UpdateSpawnerTypeTag
    : public SC_Variant<UPDATE_SPAWNER_TAG_ATOM,
                        TriggerParams<EntityParams::SpacedTag, UpdateSpawnerParams::State, EntityParams::Zone>> {
public:
    void Describe(string& label) override;
};

class SC_UpdateSpawnerTypeName
    : public SC_Variant<UPDATE_SPAWNER_NAME_ATOM, TriggerParams<EntityParams::Name, UpdateSpawnerParams::State, EntityParams::Zone>> {
public:
    void Describe(string& label) override;
};

// Hears the mission check (7000398) and does nothing on it.
class SC_UpdateSpawner : public SC_VariantCommand {
public:
    SC_UpdateSpawner();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_sc_update_spawner_raw : public CommandAtom<UPDATE_SPAWNER_RAW_ATOM, string, int, string> {
    void Perform(const string& lair, const int& state, const string& zone) override;
};

class eAtom_sc_update_spawner_tag : public CommandAtom<UPDATE_SPAWNER_TAG_ATOM, string, int, string> {
    void Perform(const string& tag, const int& state, const string& zone) override;
};

class eAtom_sc_update_spawner_name : public CommandAtom<UPDATE_SPAWNER_NAME_ATOM, string, int, string> {
    void Perform(const string& name, const int& state, const string& zone) override;
};

}  // namespace Game::TriggerSystem
