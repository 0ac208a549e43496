#pragma once
// "Guard point": makes entities guard posts - a guard point ("guard_point") is made on an entity
// that has none - and sets the post's zone radius to the minimum and its guard radius to the
// maximum, as given: the checks of the guard point's own page are not made. Guards and angles stay.
//
// The entities, by "type" ("tag" 0 at first, "name" 1):
//   tag   Tag, Zone, Min_radius, Max_radius    {sc_guard_point_tag "t" "z" 4.0 8.0}    "T: t; Z: z"
//   name  Name, Zone, Min_radius, Max_radius   {sc_guard_point_name "n" "z" 4.0 8.0}   "N: n; Z: z"
// Only entities within the zone (every one when the id names no mission zone). Radii start at 0.
#include "Game/TriggersSystem/Commands/Entity/EntityParams.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

enum SC_MakeGuardPointType : int { GUARD_POINT_TAG = 0, GUARD_POINT_NAME = 1 };

// The name table, made known when the family registers.
void SetGuardPointNames();

namespace GuardPointParams {
using MinRadius = DDATemplatedLengthParam<ParamNameGenerated_Min_radiusname>;
using MaxRadius = DDATemplatedLengthParam<ParamNameGenerated_Max_radiusname>;
}  // namespace GuardPointParams

inline constexpr char GUARD_POINT_TAG_ATOM[] = "sc_guard_point_tag";
inline constexpr char GUARD_POINT_NAME_ATOM[] = "sc_guard_point_name";

class SC_MakeGuardPointTag
    : public SC_Variant<GUARD_POINT_TAG_ATOM,
                        TriggerParams<EntityParams::Tag, EntityParams::Zone, GuardPointParams::MinRadius, GuardPointParams::MaxRadius>> {
public:
    void Describe(string& label) override;
};

class SC_MakeGuardPointName
    : public SC_Variant<GUARD_POINT_NAME_ATOM,
                        TriggerParams<EntityParams::Name, EntityParams::Zone, GuardPointParams::MinRadius, GuardPointParams::MaxRadius>> {
public:
    void Describe(string& label) override;
};

class SC_MakeGuardPoint : public SC_VariantCommand {
public:
    SC_MakeGuardPoint();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_sc_guard_point_tag : public xScript::eAtom {
public:
    static constexpr const char* NAME = GUARD_POINT_TAG_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 4); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_guard_point_name : public xScript::eAtom {
public:
    static constexpr const char* NAME = GUARD_POINT_NAME_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 4); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
