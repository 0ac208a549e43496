#pragma once
// "Unit artefact": gives units an artefact of the artefacts table by name ("add": made, added to
// the inventory's equipment and activated, so its perk reaches the unit) or takes the first one of
// that name away ("remove"); an entity without inventory is passed over, any other mode does
// nothing. Each run looks the world up afresh: "add" twice gives two.
//
// The targets, by "type" (listed "raw", "tag", "name", "zone"; values 0, 1, 3, 2; "tag" at first):
//   raw   Mode, Units, Kingdom, Zone, Artefact  {sc_unit_artefact_class <mode> "u" "k" "z" "a"}  "U: u; A: a"
//   tag   Mode, Tag, Zone, Artefact            {sc_unit_artefact_tag <mode> "t" "z" "a"}        "T: t; A: a"
//   name  Mode, Name, Zone, Artefact           {sc_unit_artefact_name <mode> "n" "z" "a"}       "N: n; A: a"
//   zone  Mode, Zone, Kingdom, Artefact        {sc_unit_artefact_zone <mode> "z" "k" "a"}       "Z: z; K: k; P: a"
// Mode: "add" 0 (at first), "remove" 1. A zone id no mission zone has restricts nothing, but the
// zone variant then acts on nobody. Raw units are those the unit observer lists for the kingdom
// (for an empty one: for every kingdom, kingdom by kingdom), each once.
#include "Game/TriggersSystem/Commands/Entity/EntityParams.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"
#include "Game/InventoryItems/ArtefactsDB.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

enum SC_UnitArtefactType : int { UNIT_ARTEFACT_RAW = 0, UNIT_ARTEFACT_TAG = 1, UNIT_ARTEFACT_ZONE = 2, UNIT_ARTEFACT_NAME = 3 };
enum SC_UnitArtefactModeType : int { UNIT_ARTEFACT_ADD = 0, UNIT_ARTEFACT_REMOVE = 1 };

// The name tables, made known when the family registers.
void SetUnitArtefactNames();

namespace UnitArtefactParams {
using Mode = DDATemplatedParam<SC_UnitArtefactModeType, ParamNameGenerated_Modename>;
using Artefact = DDATemplatedSelectParam<string, ParamNameGenerated_Artefactname, &Game::GetAllArtefacts>;
}  // namespace UnitArtefactParams

inline constexpr char UNIT_ARTEFACT_CLASS_ATOM[] = "sc_unit_artefact_class";
inline constexpr char UNIT_ARTEFACT_TAG_ATOM[] = "sc_unit_artefact_tag";
inline constexpr char UNIT_ARTEFACT_NAME_ATOM[] = "sc_unit_artefact_name";
inline constexpr char UNIT_ARTEFACT_ZONE_ATOM[] = "sc_unit_artefact_zone";

class SC_UnitArtefactTypeClass
    : public SC_Variant<UNIT_ARTEFACT_CLASS_ATOM,
                        TriggerParams<UnitArtefactParams::Mode, EntityParams::Units, EntityParams::Kingdom, EntityParams::Zone,
                                      UnitArtefactParams::Artefact>> {
public:
    void Describe(string& label) override;
};

class SC_UnitArtefactTypeTag
    : public SC_Variant<UNIT_ARTEFACT_TAG_ATOM,
                        TriggerParams<UnitArtefactParams::Mode, EntityParams::Tag, EntityParams::Zone, UnitArtefactParams::Artefact>> {
public:
    void Describe(string& label) override;
};

class SC_UnitArtefactTypeName
    : public SC_Variant<UNIT_ARTEFACT_NAME_ATOM,
                        TriggerParams<UnitArtefactParams::Mode, EntityParams::Name, EntityParams::Zone, UnitArtefactParams::Artefact>> {
public:
    void Describe(string& label) override;
};

class SC_UnitArtefactTypeZone
    : public SC_Variant<UNIT_ARTEFACT_ZONE_ATOM,
                        TriggerParams<UnitArtefactParams::Mode, EntityParams::Zone, EntityParams::Kingdom, UnitArtefactParams::Artefact>> {
public:
    void Describe(string& label) override;
};

class SC_UnitArtefact : public SC_VariantCommand {
public:
    SC_UnitArtefact();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

// The atoms: each reads its arguments (mode "1", the texts "2" on), gathers its targets and then
// gives or takes the artefact.
class eAtom_sc_unit_artefact_tag : public xScript::eAtom {
public:
    static constexpr const char* NAME = UNIT_ARTEFACT_TAG_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 4); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_unit_artefact_class : public xScript::eAtom {
public:
    static constexpr const char* NAME = UNIT_ARTEFACT_CLASS_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 5); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_unit_artefact_name : public xScript::eAtom {
public:
    static constexpr const char* NAME = UNIT_ARTEFACT_NAME_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 4); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_unit_artefact_zone : public xScript::eAtom {
public:
    static constexpr const char* NAME = UNIT_ARTEFACT_ZONE_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 4); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
