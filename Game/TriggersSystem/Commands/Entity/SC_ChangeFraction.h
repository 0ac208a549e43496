#pragma once
// "Change fraction": moves units and buildings to another kingdom. Every entity chosen is
// announced with event 7000240 (the entity, its kingdom, the new one: ChangeFractionEventData.h),
// then, when it has a nationality and stands within the zone, given the new kingdom, which
// recolours it (nothing changes for one already of it). A kingdom argument that names no kingdom of the mission says so
// on the console and changes nothing.
//
// The entities, by "type" (listed "raw", "tag", "name"; values 1, 0, 2; "tag" at first):
//   tag   Tag, New_kingdom, Zone                    {sc_change_fraction_tag "t" "nk" "z"}       "T: t; K: nk; Z: z"
//   raw   Entities, Kingdom, New_kingdom, Zone      {sc_change_fraction_raw "e" "k" "nk" "z"}   "R: e; K: k; NK: nk; Z: z"
//   name  Name, New_kingdom, Zone                   {sc_change_fraction_name "n" "nk" "z"}      "T: n; K: nk; Z: z"
// A zone id no mission zone has restricts nothing. "tag" and "name" choose within the zone; "raw"
// chooses, type by type as listed, Kingdom's units and then Kingdom's buildings anywhere (so an
// entity outside the zone is announced but keeps its kingdom, and one listed twice is announced
// twice). The mission check (7000398) warns of a zone id no mission zone has.
#include "Game/Nationality/ChangeFractionEventData.h"
#include "Game/TriggersSystem/Commands/Entity/EntityParams.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"
#include "engine/script/Atom.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

enum SC_ChangeFractionType : int { CHANGE_FRACTION_TAG = 0, CHANGE_FRACTION_RAW = 1, CHANGE_FRACTION_NAME = 2 };

// The name table, made known when the family registers.
void SetChangeFractionNames();

inline constexpr char CHANGE_FRACTION_RAW_ATOM[] = "sc_change_fraction_raw";
inline constexpr char CHANGE_FRACTION_TAG_ATOM[] = "sc_change_fraction_tag";
inline constexpr char CHANGE_FRACTION_NAME_ATOM[] = "sc_change_fraction_name";

class SC_ChangeFractionTag : public SC_Variant<CHANGE_FRACTION_TAG_ATOM, TriggerParams<EntityParams::SpacedTag, EntityParams::NewKingdom,
                                                                                     EntityParams::Zone>> {
public:
    void Describe(string& label) override;
    void Validate() override;
};

class SC_ChangeFractionRaw
    : public SC_Variant<CHANGE_FRACTION_RAW_ATOM, TriggerParams<EntityParams::Entities, EntityParams::Kingdom, EntityParams::NewKingdom,
                                                                EntityParams::Zone>> {
public:
    void Describe(string& label) override;
    void Validate() override;
};

class SC_ChangeFractionName
    : public SC_Variant<CHANGE_FRACTION_NAME_ATOM, TriggerParams<EntityParams::Name, EntityParams::NewKingdom, EntityParams::Zone>> {
public:
    void Describe(string& label) override;
    void Validate() override;
};

class SC_ChangeFraction : public SC_VariantCommand {
public:
    SC_ChangeFraction();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_sc_change_fraction_raw : public xScript::eAtom {
public:
    static constexpr const char* NAME = CHANGE_FRACTION_RAW_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 4); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_change_fraction_tag : public xScript::eAtom {
public:
    static constexpr const char* NAME = CHANGE_FRACTION_TAG_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 3); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_change_fraction_name : public xScript::eAtom {
public:
    static constexpr const char* NAME = CHANGE_FRACTION_NAME_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 3); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
