#pragma once
// "Waypoint": sends units along a waypoint path. The units chosen are first all switched to their
// order-driven strategy "golem", then each gets the same order, in the order chosen: "pacific"
// the timid walk, "aggressive" the bold one, "ultra_agressive" the bold one with its aggressive
// flag. Entities without a behaviour are passed over; a mode outside the three orders nobody and
// says so.
//
// The units, by "type" ("raw" 0 at first, "tag" 1, "name" 2, "script" 3):
//   raw     Unit, Kingdom, Zone, Path, Mode  {sc_waypoint_raw "u" "k" "z" "p" <mode>}  "U: u; Z: z; K: k; P: p"
//   tag     Tag, Zone, Path, Mode            {sc_waypoint_tag "t" "z" "p" <mode>}       "T: t; Z: z; P: p"
//   name    Name, Zone, Path, Mode           {sc_waypoint_name "n" "z" "p" <mode>}      "N: n; Z: z; P: p"
//   script  Path, Mode                       {sc_waypoint_script "p" <mode>}            "; P: p"
// A zone id no mission zone has restricts nothing; a zone keeps out the living units outside it.
// "raw" takes the kingdom's units of the type (none for an empty kingdom), "script" the entity the
// script runs for.
#include "Game/AI/Tasks/WaypointTaskType.h"
#include "Game/TriggersSystem/Commands/Entity/EntityParams.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

enum SC_WaypointType : int { WAYPOINT_RAW = 0, WAYPOINT_TAG = 1, WAYPOINT_NAME = 2, WAYPOINT_SCRIPT = 3 };

// The name tables, made known when the family registers.
void SetWaypointNames();

namespace WaypointParams {
using Mode = DDATemplatedParam<AI::WaypointTaskType, ParamNameGenerated_Modename>;
}  // namespace WaypointParams

inline constexpr char WAYPOINT_RAW_ATOM[] = "sc_waypoint_raw";
inline constexpr char WAYPOINT_TAG_ATOM[] = "sc_waypoint_tag";
inline constexpr char WAYPOINT_NAME_ATOM[] = "sc_waypoint_name";
inline constexpr char WAYPOINT_SCRIPT_ATOM[] = "sc_waypoint_script";

class SC_WaypointTypeRaw
    : public SC_Variant<WAYPOINT_RAW_ATOM, TriggerParams<EntityParams::Unit, EntityParams::Kingdom, EntityParams::Zone,
                                                         EntityParams::Path, WaypointParams::Mode>> {
public:
    void Describe(string& label) override;
};

class SC_WaypointTypeTag : public SC_Variant<WAYPOINT_TAG_ATOM, TriggerParams<EntityParams::SpacedTag, EntityParams::Zone,
                                                                              EntityParams::Path, WaypointParams::Mode>> {
public:
    void Describe(string& label) override;
};

class SC_WaypointTypeName
    : public SC_Variant<WAYPOINT_NAME_ATOM, TriggerParams<EntityParams::Name, EntityParams::Zone, EntityParams::Path, WaypointParams::Mode>> {
public:
    void Describe(string& label) override;
};

class SC_WaypointTypeScript : public SC_Variant<WAYPOINT_SCRIPT_ATOM, TriggerParams<EntityParams::Path, WaypointParams::Mode>> {
public:
    void Describe(string& label) override;
};

class SC_Waypoint : public SC_VariantCommand {
public:
    SC_Waypoint();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_sc_waypoint_name : public xScript::eAtom {
public:
    static constexpr const char* NAME = WAYPOINT_NAME_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 4); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_waypoint_tag : public xScript::eAtom {
public:
    static constexpr const char* NAME = WAYPOINT_TAG_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 4); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_waypoint_raw : public xScript::eAtom {
public:
    static constexpr const char* NAME = WAYPOINT_RAW_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 5); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_waypoint_script : public xScript::eAtom {
public:
    static constexpr const char* NAME = WAYPOINT_SCRIPT_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 2); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
