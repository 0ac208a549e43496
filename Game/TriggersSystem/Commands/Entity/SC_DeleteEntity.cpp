/*
 * Lets a mission script delete entities chosen by type, tag, name or script context. The variant
 * classes hold the parameters and build the labels, while the atoms do the work at run time; the
 * two sides meet only through the atom name and the argument order. Each atom fills a
 * ScriptTargets and passes it to DeleteScriptTargets, so the choice is finished before the first
 * deletion.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_DeleteEntity.h"

#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "engine/script/Arguments.h"

namespace Game::TriggerSystem {

namespace {

// The numbers must equal the SC_DeleteType values, because the constructor files its variants
// under those. The null name ends the table.
const xEnumWithNames::ePair DELETE_ENTITY_TYPES[] = {{"raw", 0}, {"tag", 1}, {"name", 2}, {"script", 3}, {nullptr, 0}};

void DeleteScriptTargets(const ScriptTargets& targets) {
    targets.ForEach([](xEntity::eEntity* entity) { DeleteEntity(entity); });
}

// The tag and name atoms: (tag or name, zone).
void DeleteByText(std::span<const xDda::eValue> args, ScriptTargets::TextLookup lookup) {
    string text, zone;
    // A failed read returns before any lookup, so bad arguments delete nothing.
    if (!ReadScriptArguments(args, text, zone)) return;
    ScriptTargets targets;
    (targets.*lookup)(text, FindZoneArgument(zone));
    DeleteScriptTargets(targets);
}

}  // namespace

void SetDeleteEntityNames() { xEnumWithNames::eTable<SC_DeleteType>::Set(DELETE_ENTITY_TYPES); }

void SC_DeleteEntityTypeClass::Describe(string& label) {
    label = "U: " + EntityParams::Entities::Value() + "; K: " + EntityParams::Kingdom::Value() + "; Z: " +
            EntityParams::Zone::Value();
}

void SC_DeleteEntityTypeTag::Describe(string& label) {
    label = "T: " + EntityParams::Tag::Value() + "; Z: " + EntityParams::Zone::Value();
}

void SC_DeleteEntityTypeName::Describe(string& label) {
    label = "N: " + EntityParams::Name::Value() + "; Z: " + EntityParams::Zone::Value();
}

// Without parameters there is nothing to append, so the stored text is just
// {sc_delete_entity_script}.
void SC_DeleteEntityTypeScript::Store(xHelper::eCompiler& compiler) { compiler << "{" << DELETE_ENTITY_SCRIPT_ATOM << "}"; }

SC_DeleteEntity::SC_DeleteEntity() : SC_VariantCommand(xEnumWithNames::eTable<SC_DeleteType>::Get(), DELETE_ENTITY_TAG) {
    Variants().Add(DELETE_ENTITY_RAW, std::make_unique<SC_DeleteEntityTypeClass>());
    Variants().Add(DELETE_ENTITY_TAG, std::make_unique<SC_DeleteEntityTypeTag>());
    Variants().Add(DELETE_ENTITY_NAME, std::make_unique<SC_DeleteEntityTypeName>());
    Variants().Add(DELETE_ENTITY_SCRIPT, std::make_unique<SC_DeleteEntityTypeScript>());
}

SC_DeleteEntity::eInfo& SC_DeleteEntity::Info() {
    static eInfo info("Delete entity", []() -> xHelper::eScriptCommand* { return new SC_DeleteEntity; });
    return info;
}

int eAtom_sc_delete_entity_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    // Nothing later writes the result, so a failed read and a full run leave the same value in it.
    xScript::SetErr(result);
    DeleteByText(args, &ScriptTargets::AddTagged);
    return 0;
}

int eAtom_sc_delete_entity_class::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string entities, kingdom, zone;
    if (!ReadScriptArguments(args, entities, kingdom, zone)) return 0;
    // Parsed once and used for units and buildings alike, so one list such as the "e" argument can
    // name both.
    const RawTypes types = ParseRawTypes(entities);
    const xHelper::eZone* found = FindZoneArgument(zone);
    ScriptTargets targets;
    targets.AddUnitsOfTypes(types, kingdom, found);
    targets.AddBuildingsOfTypes(types, kingdom, found);
    // Deletion waits until both gathering calls are done; deleting units earlier could change what
    // the building search walks.
    DeleteScriptTargets(targets);
    return 0;
}

int eAtom_sc_delete_entity_name::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    DeleteByText(args, &ScriptTargets::AddNamed);
    return 0;
}

int eAtom_sc_delete_entity_script::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    ScriptTargets targets;
    // Takes its target from the script's own context, which is why the arguments go unread.
    targets.AddScriptContext();
    DeleteScriptTargets(targets);
    return 0;
}

}  // namespace Game::TriggerSystem
