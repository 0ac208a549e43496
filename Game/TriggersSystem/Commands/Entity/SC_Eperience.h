#pragma once
// "Experience" (class SC_Eperience, spelled so): gives units experience - the count as a float
// to their level extender, which does nothing while the level is locked or at its highest and may
// otherwise raise the level.
//
// The targets, by "type" ("raw" 0, "tag" 1 at first, "zone" 2, "name" 3):
//   raw   Units, Count, Kingdom        {sc_experience_class "u" <count> "k"}        "U: u; C: c; K: k"
//   tag   Tag, Count                   {sc_experience_tag "t" <count>}              "T: t; C: c"
//   zone  Zone, Units, Count, Kingdom  {sc_experience_zone "z" "u" <count> "k"}    "U: u; Z: z; C: c; K: k"
//   name  Name, Count                  {sc_experience_name "n" <count>}             "N: n; C: c"
// (the tag's choice list has an empty entry first). An entity without a level extender: "tag"
// writes "Can't find level extender in <name> entity " on the console, "name" a warning, "raw" and
// "zone" pass it over. A zone id no mission zone has restricts nothing.
#include "Game/TriggersSystem/Commands/Entity/EntityParams.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

enum SC_ExperienceType : int { EXPERIENCE_RAW = 0, EXPERIENCE_TAG = 1, EXPERIENCE_ZONE = 2, EXPERIENCE_NAME = 3 };

// The name table, made known when the family registers.
void SetExperienceNames();

namespace ExperienceParams {
using TagOrNone = DDATemplatedSelectParam<string, ParamNameGenerated_Tagname, &Game::GetTagsWithSpace>;
}  // namespace ExperienceParams

inline constexpr char EXPERIENCE_CLASS_ATOM[] = "sc_experience_class";
inline constexpr char EXPERIENCE_TAG_ATOM[] = "sc_experience_tag";
inline constexpr char EXPERIENCE_ZONE_ATOM[] = "sc_experience_zone";
inline constexpr char EXPERIENCE_NAME_ATOM[] = "sc_experience_name";

class SC_ExperienceTypeClass
    : public SC_Variant<EXPERIENCE_CLASS_ATOM, TriggerParams<EntityParams::Units, EntityParams::Count, EntityParams::Kingdom>> {
public:
    void Describe(string& label) override;
};

class SC_ExperienceTypeTag : public SC_Variant<EXPERIENCE_TAG_ATOM, TriggerParams<ExperienceParams::TagOrNone, EntityParams::Count>> {
public:
    void Describe(string& label) override;
};

class SC_ExperienceTypeZone
    : public SC_Variant<EXPERIENCE_ZONE_ATOM,
                        TriggerParams<EntityParams::Zone, EntityParams::Units, EntityParams::Count, EntityParams::Kingdom>> {
public:
    void Describe(string& label) override;
};

class SC_ExperienceTypeName : public SC_Variant<EXPERIENCE_NAME_ATOM, TriggerParams<EntityParams::Name, EntityParams::Count>> {
public:
    void Describe(string& label) override;
};

class SC_Eperience : public SC_VariantCommand {
public:
    // Where the warnings of "sc_experience_name" say they come from.
    static constexpr const char* SOURCE = ".\\TriggersSystem\\Commands\\Entity\\Experience";

    SC_Eperience();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_sc_experience_tag : public xScript::eAtom {
public:
    static constexpr const char* NAME = EXPERIENCE_TAG_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 2); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_experience_class : public xScript::eAtom {
public:
    static constexpr const char* NAME = EXPERIENCE_CLASS_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 3); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_experience_zone : public xScript::eAtom {
public:
    static constexpr const char* NAME = EXPERIENCE_ZONE_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 4); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_experience_name : public xScript::eAtom {
public:
    static constexpr const char* NAME = EXPERIENCE_NAME_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 2); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
