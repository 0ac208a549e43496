#pragma once
// "Protect entity": makes tagged units guard other units or buildings. The protectors are the
// entities carrying Protector_tag, narrowed to the raw type Protector_raw when one is given; the
// protected entities are spread over them by AssignProtectors, each protector guarding within
// Protect_radius and giving up beyond 1.25 times it.
//
// The variants, by "type" ("tag" 0 at first, "raw" 1):
//   tag  Protector_tag, Protector_raw, Protect_radius, Protected_kingdom, Protected_tag, Protected_zone
//        {sc_protect_tag "p" "" 20.0 "" "t" ""}     "T: p; R: ; S: "
//   raw  Protector_tag, Protector_raw, Protect_radius, Protected_kingdom, Protected_raw, Protected_zone
//        {sc_protect_raw "p" "r" 8.0 "k" "t1 t2" ""} "T: p; R: r; K: k"
// The tag variant protects the entities carrying Protected_tag; the raw variant, type by type, the
// buildings of the type (of Protected_kingdom's fatherland, when one is given) and then the units
// of the type of that kingdom (of every kingdom when none is given), an entity matched twice
// listed twice. Both texts about missing arguments name the tag atom (and Protected_tag).
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/SceneExtenders/TagsCollection.h"
#include "Game/TriggersSystem/ParamNames.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"
#include "Game/Utility/BrowseLists.h"
#include "Game/Utility/TriggerParams.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

enum SC_ProtectType : int { PROTECT_TAG = 0, PROTECT_RAW = 1 };

// The name table, made known when the family registers.
void SetProtectNames();

namespace ProtectParams {
// A class rather than initial_value_ex<float, 20.0f>: float template arguments are not accepted by
// every compiler we build with (the fuzz build's clang).
struct ProtectRadiusInitial {
    static float value() { return 20.0f; }
};
using ProtectorTag = DDATemplatedSelectParam<string, ParamNameGenerated_Protector_tagname, &Game::GetTags>;
using ProtectorRaw = DDATemplatedSelectParam<string, ParamNameGenerated_Protector_rawname, &Utility::GetRawUnitsWithSpace>;
using ProtectRadius = DDATemplatedLengthParam<ParamNameGenerated_Protect_radiusname, ProtectRadiusInitial>;
using ProtectedKingdom = DDATemplatedSelectParam<string, ParamNameGenerated_Protected_kingdomname, &Game::GetKingdomsWithSpace>;
using ProtectedTag = DDATemplatedSelectParam<string, ParamNameGenerated_Protected_tagname, &Game::GetTags>;
using ProtectedRaw = DDATemplatedSetParam<string, ParamNameGenerated_Protected_rawname, &Utility::GetRawUnitsAndBuildingsWithSpace>;
using ProtectedZone = DDATemplatedSelectParam<string, ParamNameGenerated_Protected_zonename, &Utility::GetZones>;
}  // namespace ProtectParams

inline constexpr char PROTECT_TAG_ATOM[] = "sc_protect_tag";
inline constexpr char PROTECT_RAW_ATOM[] = "sc_protect_raw";

class SC_Protect_Tag
    : public SC_Variant<PROTECT_TAG_ATOM, TriggerParams<ProtectParams::ProtectorTag, ProtectParams::ProtectorRaw, ProtectParams::ProtectRadius,
                                                        ProtectParams::ProtectedKingdom, ProtectParams::ProtectedTag, ProtectParams::ProtectedZone>> {
public:
    void Describe(string& label) override;
};

class SC_Protect_Raw
    : public SC_Variant<PROTECT_RAW_ATOM, TriggerParams<ProtectParams::ProtectorTag, ProtectParams::ProtectorRaw, ProtectParams::ProtectRadius,
                                                        ProtectParams::ProtectedKingdom, ProtectParams::ProtectedRaw, ProtectParams::ProtectedZone>> {
public:
    void Describe(string& label) override;
};

class SC_Protect : public SC_VariantCommand {
public:
    SC_Protect();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_sc_protect_tag : public xScript::eAtom {
public:
    static constexpr const char* NAME = PROTECT_TAG_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 6); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_protect_raw : public xScript::eAtom {
public:
    static constexpr const char* NAME = PROTECT_RAW_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 6); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
