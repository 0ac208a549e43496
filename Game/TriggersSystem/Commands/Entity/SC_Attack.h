#pragma once
// "Attack entity": sends tagged units at targets. The attackers are the entities carrying
// Attacker_tag, narrowed to the raw type Attacker_raw when one is given; the targets are spread
// over them by AssignAttackTargets, or, in the zone variant, each attacker is sent to clear the
// zone (which must be a circle).
//
// The variants, by "type" ("tag" 0 at first, "raw" 1, "zone" 2):
//   tag   Attacker_tag, Attacker_raw, Attacking_kingdom, Attacking_tag, Attacking_zone
//         {sc_attack_tag "a" "r" "k" "t" "z"}    "T: a; R: r; S: k"
//   raw   Attacker_tag, Attacker_raw, Attacking_kingdom, Attacking_raw, Attacking_zone
//         {sc_attack_raw "a" "r" "k" "t1 t2" "z"}  "T: a; R: r; K: k"
//   zone  Attacker_tag, Attacker_raw, Attacking_zone
//         {sc_attack_zone "a" "r" "z"}             "R: a; Z:r; Z: z"
// The tag variant's targets carry Attacking_tag; the raw variant's are, type by type, the
// buildings of the type and then the units of the type of Attacking_kingdom (an empty kingdom
// lists no units), within Attacking_zone, a target matched twice listed twice. A zone id no mission
// zone has restricts nothing, except in the zone variant, which then says so and orders nobody.
#include <functional>

#include "Game/Kingdoms/Kingdoms.h"
#include "Game/SceneExtenders/TagsCollection.h"
#include "Game/TriggersSystem/ParamNames.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"
#include "Game/Utility/BrowseLists.h"
#include "Game/Utility/TriggerParams.h"
#include "engine/entity/RawId.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

enum SC_AttackType : int { ATTACK_TAG = 0, ATTACK_RAW = 1, ATTACK_ZONE = 2 };

// The name table, made known when the family registers.
void SetAttackNames();

namespace AttackParams {
using AttackerTag = DDATemplatedSelectParam<string, ParamNameGenerated_Attacker_tagname, &Game::GetTags>;
using AttackerRaw = DDATemplatedSelectParam<string, ParamNameGenerated_Attacker_rawname, &Utility::GetRawUnitsWithSpace>;
using AttackingKingdom = DDATemplatedSelectParam<string, ParamNameGenerated_Attacking_kingdomname, &Game::GetKingdomsWithSpace>;
using AttackingTag = DDATemplatedSelectParam<string, ParamNameGenerated_Attacking_tagname, &Game::GetTags>;
using AttackingRaw = DDATemplatedSetParam<string, ParamNameGenerated_Attacking_rawname, &Utility::GetRawUnitsAndBuildingsWithSpace>;
using AttackingZone = DDATemplatedSelectParam<string, ParamNameGenerated_Attacking_zonename, &Utility::GetZones>;
}  // namespace AttackParams

inline constexpr char ATTACK_TAG_ATOM[] = "sc_attack_tag";
inline constexpr char ATTACK_RAW_ATOM[] = "sc_attack_raw";
inline constexpr char ATTACK_ZONE_ATOM[] = "sc_attack_zone";

class SC_Attack_Tag : public SC_Variant<ATTACK_TAG_ATOM, TriggerParams<AttackParams::AttackerTag, AttackParams::AttackerRaw,
                                                                       AttackParams::AttackingKingdom, AttackParams::AttackingTag,
                                                                       AttackParams::AttackingZone>> {
public:
    void Describe(string& label) override;
};

class SC_Attack_Raw : public SC_Variant<ATTACK_RAW_ATOM, TriggerParams<AttackParams::AttackerTag, AttackParams::AttackerRaw,
                                                                       AttackParams::AttackingKingdom, AttackParams::AttackingRaw,
                                                                       AttackParams::AttackingZone>> {
public:
    void Describe(string& label) override;
};

class SC_Attack_Zone
    : public SC_Variant<ATTACK_ZONE_ATOM, TriggerParams<AttackParams::AttackerTag, AttackParams::AttackerRaw, AttackParams::AttackingZone>> {
public:
    void Describe(string& label) override;
};

class SC_Attack : public SC_VariantCommand {
public:
    SC_Attack();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

// Gives every entity carrying the tag (of the raw type, when valid) the order of the setter.
void OrderTaggedEntities(const string& tag, const xEntity::xRaw::eId& raw, const std::function<void(xEntity::eEntity*)>& order);

class eAtom_sc_attack_tag : public xScript::eAtom {
public:
    static constexpr const char* NAME = ATTACK_TAG_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 5); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_attack_raw : public xScript::eAtom {
public:
    static constexpr const char* NAME = ATTACK_RAW_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 5); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_attack_zone : public xScript::eAtom {
public:
    static constexpr const char* NAME = ATTACK_ZONE_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 3); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
