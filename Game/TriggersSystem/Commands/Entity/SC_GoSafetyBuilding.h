#pragma once
// "Go safety building": sends units to shelter in one building. Each run picks the building once
// (AI::Functional::SetGoSafetyBuildingTask: one of the first eight entities of Logovo_tag with a
// building and a home, one draw; none and no draw without such an entity), then orders every
// chosen unit there, in the order chosen, a unit chosen twice ordered twice.
//
// The units, by "type" ("raw" 0, "tag" 1 at first, "name" 2):
//   raw   Units, Zone, Kingdom, Logovo_tag  {sc_go_safety_building_zone "u" "z" "k1" "l"}  "U: u; Z: z; K: k1; L: l"
//   tag   Tag, Logovo_tag                   {sc_go_safety_building_tag "t" "l"}            "T: t; L: l"
//   name  Name, Logovo_tag                  {sc_go_safety_building_name "n" "l"}           "N: n; L: l"
// "raw" takes, type by type, the units of the kingdom (of every kingdom when it is empty) inside
// the zone (anywhere when no mission zone has that id); tag and name take their units anywhere.
#include "Game/TriggersSystem/Commands/Entity/EntityParams.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

enum SC_GoSafetyBuildingType : int { GO_SAFETY_RAW = 0, GO_SAFETY_TAG = 1, GO_SAFETY_NAME = 2 };

// The name table, made known when the family registers.
void SetGoSafetyBuildingNames();

namespace GoSafetyBuildingParams {
using LogovoTag = DDATemplatedSelectParam<string, ParamNameGenerated_Logovo_tagname, &Game::GetTags>;
}  // namespace GoSafetyBuildingParams

inline constexpr char GO_SAFETY_RAW_ATOM[] = "sc_go_safety_building_zone";
inline constexpr char GO_SAFETY_TAG_ATOM[] = "sc_go_safety_building_tag";
inline constexpr char GO_SAFETY_NAME_ATOM[] = "sc_go_safety_building_name";

class SC_GoSafetyBuildingTypeZone
    : public SC_Variant<GO_SAFETY_RAW_ATOM, TriggerParams<EntityParams::Units, EntityParams::Zone, EntityParams::Kingdom,
                                                          GoSafetyBuildingParams::LogovoTag>> {
public:
    void Describe(string& label) override;
};

class SC_GoSafetyBuildingTypeTag
    : public SC_Variant<GO_SAFETY_TAG_ATOM, TriggerParams<EntityParams::Tag, GoSafetyBuildingParams::LogovoTag>> {
public:
    void Describe(string& label) override;
};

class SC_GoSafetyBuildingTypeName
    : public SC_Variant<GO_SAFETY_NAME_ATOM, TriggerParams<EntityParams::Name, GoSafetyBuildingParams::LogovoTag>> {
public:
    void Describe(string& label) override;
};

class SC_GoSafetyBuilding : public SC_VariantCommand {
public:
    SC_GoSafetyBuilding();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_sc_go_safety_building_tag : public xScript::eAtom {
public:
    static constexpr const char* NAME = GO_SAFETY_TAG_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 2); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_go_safety_building_zone : public xScript::eAtom {
public:
    static constexpr const char* NAME = GO_SAFETY_RAW_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 4); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_go_safety_building_name : public xScript::eAtom {
public:
    static constexpr const char* NAME = GO_SAFETY_NAME_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 2); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
