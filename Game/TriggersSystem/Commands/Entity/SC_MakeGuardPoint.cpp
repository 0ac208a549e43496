/*
 * Turns entities into guard posts with given radii. Both atoms go through MakeScriptGuardPosts and
 * differ only in the ScriptTargets method they pass to it, which finds entities by tag or by name.
 * The helper reads the arguments, gathers the targets within the zone, then finds or creates a
 * GuardPoint on each one and writes the two radii.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_MakeGuardPoint.h"

#include "Game/EntityExtenders/GuardPoint.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "engine/entity/Entity.h"
#include "engine/script/Arguments.h"

namespace Game::TriggerSystem {

namespace {

// The numbers must agree with SC_MakeGuardPointType, since the variants are added under those
// values.
const xEnumWithNames::ePair GUARD_POINT_TYPES[] = {{"tag", 0}, {"name", 1}, {nullptr, 0}};

// Both atoms: (tag or name, zone, min radius, max radius).
void MakeScriptGuardPosts(std::span<const xDda::eValue> args, ScriptTargets::TextLookup lookup) {
    string text, zone;
    float zoneRadius = 0.0f, guardRadius = 0.0f;
    // Leaves before any lookup when the arguments can't be read, so no post is half set up.
    if (!ReadScriptArguments(args, text, zone, zoneRadius, guardRadius)) return;
    ScriptTargets targets;
    (targets.*lookup)(text, FindZoneArgument(zone));
    targets.ForEach([&](xEntity::eEntity* entity) {
        // An existing guard point is reused, so running the command again only changes its radii.
        GuardPoint* point = GuardPoint::FromEntity(entity);
        // The cast gives null when the created extender is not a GuardPoint, and the next line
        // then skips that entity while the others are still handled.
        if (!point) point = dynamic_cast<GuardPoint*>(entity->ExtenderCreate(GuardPoint::NAME));
        if (!point) return;
        // The minimum goes to the zone radius and the maximum to the guard radius: arguments 4.0
        // 8.0 give 4 and 8. The values are stored without being compared or clamped.
        point->zoneradius = zoneRadius;
        point->guardradius = guardRadius;
    });
}

}  // namespace

void SetGuardPointNames() { xEnumWithNames::eTable<SC_MakeGuardPointType>::Set(GUARD_POINT_TYPES); }

void SC_MakeGuardPointTag::Describe(string& label) {
    label = "T: " + EntityParams::Tag::Value() + "; Z: " + EntityParams::Zone::Value();
}

void SC_MakeGuardPointName::Describe(string& label) {
    label = "N: " + EntityParams::Name::Value() + "; Z: " + EntityParams::Zone::Value();
}

SC_MakeGuardPoint::SC_MakeGuardPoint() : SC_VariantCommand(xEnumWithNames::eTable<SC_MakeGuardPointType>::Get(), GUARD_POINT_TAG) {
    Variants().Add(GUARD_POINT_TAG, std::make_unique<SC_MakeGuardPointTag>());
    Variants().Add(GUARD_POINT_NAME, std::make_unique<SC_MakeGuardPointName>());
}

SC_MakeGuardPoint::eInfo& SC_MakeGuardPoint::Info() {
    static eInfo info("Guard point", []() -> xHelper::eScriptCommand* { return new SC_MakeGuardPoint; });
    return info;
}

int eAtom_sc_guard_point_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    // The lookup passed here must have the TextLookup signature, a text and a zone, because the
    // helper calls it through a member pointer.
    MakeScriptGuardPosts(args, &ScriptTargets::AddTagged);
    return 0;
}

int eAtom_sc_guard_point_name::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    MakeScriptGuardPosts(args, &ScriptTargets::AddNamed);
    return 0;
}

}  // namespace Game::TriggerSystem
