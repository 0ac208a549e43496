#pragma once
// "Set spawn prog": gives chosen entities a new list of spawn programs, replacing the list they
// had. Each chosen entity without a spawner extender gets one ("spawner_extender"), which then
// takes the programs named (blank-separated) in "Spawn_prog"; an entity that cannot take one is
// passed over.
//
// By "type" ("name" 0 at first, "tag" 1, "raw" 2):
//   name  Name, Zone, Spawn_prog  {sc_set_spawn_prog_name "n" "z" "p"}  "N: n; Z: z; S: p"
//   tag   Tag, Zone, Spawn_prog   {sc_set_spawn_prog_tag "t" "z" "p"}   "T: t; Z: z; S: p"
//   raw   Raw, Zone, Spawn_prog   {sc_set_spawn_prog_raw "r" "z" "p"}   "R: r; Z:z; S: p"
// A zone id no mission zone has restricts nothing. The raw variant reaches buildings only (the
// building observer's, in its order), each asked its kingdom on the way (one without nationality
// is reported on the console). Nothing else is reported.
#include "Game/Spawn/SpawnBrowseLists.h"
#include "Game/TriggersSystem/CommandAtom.h"
#include "Game/TriggersSystem/Commands/Entity/EntityParams.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

enum SC_SetSpawnProgramType : int { SET_SPAWN_PROG_NAME = 0, SET_SPAWN_PROG_TAG = 1, SET_SPAWN_PROG_RAW = 2 };

// The name table, made known when the family registers.
void SetSpawnProgNames();

// The entity's spawner extender (made when it has none) takes the programs of the text.
void SetEntitySpawnPrograms(xEntity::eEntity* entity, const string& programs);

namespace SpawnProgParams {
using Name = DDATemplatedSelectParam<string, ParamNameGenerated_Namename, &Game::GetSpawnerNames>;
using Raw = DDATemplatedSelectParam<string, ParamNameGenerated_Rawname, &Utility::GetRawBuildings>;
using Programs = DDATemplatedSetParam<string, ParamNameGenerated_Spawn_progname, &Game::GetSpawnPrograms>;
}  // namespace SpawnProgParams

inline constexpr char SET_SPAWN_PROG_NAME_ATOM[] = "sc_set_spawn_prog_name";
inline constexpr char SET_SPAWN_PROG_TAG_ATOM[] = "sc_set_spawn_prog_tag";
inline constexpr char SET_SPAWN_PROG_RAW_ATOM[] = "sc_set_spawn_prog_raw";

class SC_SetProg_Name
    : public SC_Variant<SET_SPAWN_PROG_NAME_ATOM, TriggerParams<SpawnProgParams::Name, EntityParams::Zone, SpawnProgParams::Programs>> {
public:
    void Describe(string& label) override;
};

class SC_SetProg_Tag
    : public SC_Variant<SET_SPAWN_PROG_TAG_ATOM, TriggerParams<EntityParams::SpacedTag, EntityParams::Zone, SpawnProgParams::Programs>> {
public:
    void Describe(string& label) override;
};

class SC_SetProg_Raw
    : public SC_Variant<SET_SPAWN_PROG_RAW_ATOM, TriggerParams<SpawnProgParams::Raw, EntityParams::Zone, SpawnProgParams::Programs>> {
public:
    void Describe(string& label) override;
};

class SC_SetSpawnProg : public SC_VariantCommand {
public:
    SC_SetSpawnProg();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_sc_set_spawn_prog_name : public CommandAtom<SET_SPAWN_PROG_NAME_ATOM, string, string, string> {
    void Perform(const string& name, const string& zone, const string& programs) override;
};

class eAtom_sc_set_spawn_prog_tag : public CommandAtom<SET_SPAWN_PROG_TAG_ATOM, string, string, string> {
    void Perform(const string& tag, const string& zone, const string& programs) override;
};

class eAtom_sc_set_spawn_prog_raw : public CommandAtom<SET_SPAWN_PROG_RAW_ATOM, string, string, string> {
    void Perform(const string& raw, const string& zone, const string& programs) override;
};

}  // namespace Game::TriggerSystem
