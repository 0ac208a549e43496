/*
 * Runs the script command that hangs effects on the bones of entities, removes them or replaces
 * them. The command side registers one variant for each way of choosing entities, while the three
 * atoms do the work when a script runs. Each atom reads its arguments into a LinkFxRequest,
 * gathers its entities in a ScriptTargets and passes both to ApplyLinkFxToTargets, which calls
 * ApplyLinkFx on one entity after another. The atoms differ only in how they find entities, so
 * bone choice and mode handling live in one place.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_LinkFx.h"

#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/script/Arguments.h"

namespace Game::TriggerSystem {

namespace {

// The numbers must agree with SC_LinkFxType, because the constructor adds its variants under those
// enum values. The text "name" stands for LINK_FX_RAW. The null entry ends the table.
const xEnumWithNames::ePair LINK_FX_TYPES[] = {{"tag", 0}, {"name", 1}, {"script", 2}, {nullptr, 0}};
const xEnumWithNames::ePair LINK_FX_MODES[] = {{"add", 0}, {"remove", 1}, {"set", 2}, {nullptr, 0}};

constexpr const char* LINK_FX_HEAD_BONE = "head_fx_point";

// The bone the request acts at: the named one, else the head's, else the root; null for none.
const xBone::eBone* LinkFxBone(const xEntity::eEntity* entity, const string& name) {
    const xBone::eSkeleton* skeleton = entity->Skeleton();
    // A name the skeleton lacks is no error: the search goes on to the head point and then to the
    // root bone. The name "root" is looked up here like any other.
    if (skeleton && !name.empty())
        if (const xBone::eBone* bone = xBone::eBone::Find(skeleton, eTag(name))) return bone;
    // Built on the first call and then shared, so the tag is not made again for each entity.
    static const eTag headBone(LINK_FX_HEAD_BONE);
    if (skeleton)
        if (const xBone::eBone* head = xBone::eBone::Find(skeleton, headBone)) return head;
    // Also the answer for an entity without a skeleton, whatever bone was asked for.
    return entity->RootBone();
}

void ApplyLinkFxToTargets(const ScriptTargets& targets, const LinkFxRequest& request) {
    targets.ForEach([&](xEntity::eEntity* entity) { ApplyLinkFx(entity, request); });
}

}  // namespace

void SetLinkFxNames() {
    xEnumWithNames::eTable<SC_LinkFxType>::Set(LINK_FX_TYPES);
    xEnumWithNames::eTable<SC_LinkFxMode>::Set(LINK_FX_MODES);
}

void GetBones(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    // The blank choice makes LinkFxBone skip the search by name and begin with the head point.
    items.emplace_back();
    items.emplace_back(LINK_FX_HEAD_BONE);
    items.emplace_back("root");
}

void ApplyLinkFx(xEntity::eEntity* entity, const LinkFxRequest& request) {
    if (!entity) return;
    const xBone::eBone* bone = LinkFxBone(entity, request.bone);
    if (!bone) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Link FX trigger can not find head_fx or root bone" << xConsole::endl;
        return;
    }
    // The modes work with the bone that was found, not the one asked for. If "hand" is missing and
    // the head point is used instead, a later "remove" for "hand" looks at the head point too.
    const eTag at = bone->Name();
    switch (request.mode) {
        case LINK_FX_SET:
            // Clearing has to come before the fall into the add case, or the new effect would be
            // taken off with the old ones. With an invalid effect id, "set" just empties the bone.
            UnlinkLinkedEntities(entity, at, true, false);
            [[fallthrough]];
        case LINK_FX_ADD:
            if (request.fx.Valid()) SpawnLinkedOnBone(entity, at, request.fx, true, false);
            break;
        case LINK_FX_REMOVE:
            // Matches by the text of the effect id, so other effects on the same bone stay.
            UnlinkLinkedEntitiesByName(entity, at, request.fx.Text(), true, false);
            break;
        // The mode arrives as a plain int from the script, so a number outside 0 to 2 ends here
        // and changes nothing.
        default:
            break;
    }
}

void SC_LinkFxTypeTag::Describe(string& label) {
    label = "T: " + EntityParams::Tag::Value() + "; Z: " + EntityParams::Zone::Value();
}

void SC_LinkFxTypeRaw::Describe(string& label) {
    label = "R: " + EntityParams::Entities::Value() + "; Z: " + EntityParams::Zone::Value();
}

void SC_LinkFxTypeScript::Describe(string& label) { label = "FX: " + LinkFxParams::Fx::Value(); }

// LINK_FX_TAG is the type the command starts with. Each variant's key must be a number from the
// type table.
SC_LinkFx::SC_LinkFx() : SC_VariantCommand(xEnumWithNames::eTable<SC_LinkFxType>::Get(), LINK_FX_TAG) {
    Variants().Add(LINK_FX_TAG, std::make_unique<SC_LinkFxTypeTag>());
    Variants().Add(LINK_FX_RAW, std::make_unique<SC_LinkFxTypeRaw>());
    Variants().Add(LINK_FX_SCRIPT, std::make_unique<SC_LinkFxTypeScript>());
}

SC_LinkFx::eInfo& SC_LinkFx::Info() {
    static eInfo info("Link fx", []() -> xHelper::eScriptCommand* { return new SC_LinkFx; });
    return info;
}

int eAtom_sc_link_fx_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string tag, zone, fx;
    LinkFxRequest request;
    // The reading order is the script's argument order: tag, zone, mode, effect, bone. If reading
    // fails, no entity is touched and the result stays as SetErr left it.
    if (!ReadScriptArguments(args, tag, zone, request.mode, fx, request.bone)) return 0;
    request.fx = xEntity::xRaw::eId(fx);
    ScriptTargets targets;
    targets.AddTagged(tag, FindZoneArgument(zone));
    ApplyLinkFxToTargets(targets, request);
    return 0;
}

int eAtom_sc_link_fx_raw::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string entities, zone, fx;
    LinkFxRequest request;
    if (!ReadScriptArguments(args, entities, zone, request.mode, fx, request.bone)) return 0;
    request.fx = xEntity::xRaw::eId(fx);
    const RawTypes types = ParseRawTypes(entities);
    // Looked up once, so units and buildings are held to the same zone.
    const xHelper::eZone* found = FindZoneArgument(zone);
    ScriptTargets targets;
    targets.AddUnitsOfTypes(types, string(), found);
    targets.AddBuildingsOfTypes(types, string(), found);
    ApplyLinkFxToTargets(targets, request);
    return 0;
}

int eAtom_sc_link_fx_script::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string fx;
    LinkFxRequest request;
    // No tag or zone here: the three values match the three that LoadArguments asks for.
    if (!ReadScriptArguments(args, request.mode, fx, request.bone)) return 0;
    request.fx = xEntity::xRaw::eId(fx);
    ScriptTargets targets;
    targets.AddScriptContext();
    ApplyLinkFxToTargets(targets, request);
    return 0;
}

}  // namespace Game::TriggerSystem
