#pragma once
// "Fog of war": opens the fog of war for a kingdom around a named entity, around every entity of
// a tag, over mission zones, or around the entity whose script runs the command.
//
// By "type" ("name" 0 at first, "tag" 1, "zone" 2, "script" 3):
//   name    Name, Kingdom   {sc_fog_name "n" "k"}    "N: n"
//   tag     Tag, Kingdom    {sc_fog_tag "t" "k"}     "T: t"
//   zone    Zone, Kingdom   {sc_fog_zones "a b" "k"} "Z: a b"   (zone ids separated by blanks)
//   script                  {sc_fog_script}          "script"
// The first three first look the kingdom up: none writes "Script command FOG OF WAR can not find
// kingdom <k>. Please check trigger params" and opens nothing. A named entity opens the fog only
// while its death extender says alive (an entity without one is passed over); the tag and script
// variants pass over only the dead. A zone id no mission zone has is reported in two lines
// (MissionZoneList.h) and the others still open; the mission check (7000398) also drops such ids
// from the item. The script's entity opens for its own kingdom.
#include "Game/TriggersSystem/CommandAtom.h"
#include "Game/TriggersSystem/Commands/Entity/EntityParams.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"

namespace Game::TriggerSystem {

enum SC_FogType : int { FOG_NAME = 0, FOG_TAG = 1, FOG_ZONES = 2, FOG_SCRIPT = 3 };

// The name table, made known when the family registers.
void SetFogOfWarNames();

namespace FogParams {
using Zones = DDATemplatedSetParam<string, ParamNameGenerated_Zonename, &Utility::GetZones>;
}  // namespace FogParams

inline constexpr char FOG_NAME_ATOM[] = "sc_fog_name";
inline constexpr char FOG_TAG_ATOM[] = "sc_fog_tag";
inline constexpr char FOG_ZONES_ATOM[] = "sc_fog_zones";
inline constexpr char FOG_SCRIPT_ATOM[] = "sc_fog_script";

class SC_FogTypeName : public SC_Variant<FOG_NAME_ATOM, TriggerParams<EntityParams::Name, EntityParams::Kingdom>> {
public:
    void Describe(string& label) override;
};

class SC_FogTypeTag : public SC_Variant<FOG_TAG_ATOM, TriggerParams<EntityParams::Tag, EntityParams::Kingdom>> {
public:
    void Describe(string& label) override;
};

class SC_FogTypeZones : public SC_Variant<FOG_ZONES_ATOM, TriggerParams<FogParams::Zones, EntityParams::Kingdom>> {
public:
    void Describe(string& label) override;
    // Keeps the ids that name mission zones (each followed by a blank), reporting the others.
    void Validate() override;
};

class SC_FogTypeScript : public SC_TypeBase {
public:
    void HandleParams() override {}
    void Store(xHelper::eCompiler& compiler) override;
    void Describe(string& label) override;
};

class SC_FogOfWar : public SC_VariantCommand {
public:
    SC_FogOfWar();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_sc_fog_name : public CommandAtom<FOG_NAME_ATOM, string, string> {
    void Perform(const string& name, const string& kingdom) override;
};

class eAtom_sc_fog_tag : public CommandAtom<FOG_TAG_ATOM, string, string> {
    void Perform(const string& tag, const string& kingdom) override;
};

class eAtom_sc_fog_zones : public CommandAtom<FOG_ZONES_ATOM, string, string> {
    void Perform(const string& zones, const string& kingdom) override;
};

class eAtom_sc_fog_script : public CommandAtom<FOG_SCRIPT_ATOM> {
    void Perform() override;
};

}  // namespace Game::TriggerSystem
