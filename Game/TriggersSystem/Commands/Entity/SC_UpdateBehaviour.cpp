/*
 * Switches chosen units to the everyday strategy and describes the command that does so. The three
 * atoms differ only in how they fill a ScriptTargets: by tag, by name, or by unit types and
 * kingdom, each with an optional zone. All of them end in SwitchToEveryday, which changes the
 * strategy of every target that has a behaviour. There is no mode argument, since the command has
 * a single effect.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_UpdateBehaviour.h"

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "engine/script/Arguments.h"

namespace Game::TriggerSystem {

namespace {

// Here "name" is 2, whereas the artefact command uses 3 for it, so type values cannot be carried
// over between commands.
const xEnumWithNames::ePair UPDATE_BEHAVIOUR_TYPES[] = {{"raw", 0}, {"tag", 1}, {"name", 2}, {nullptr, 0}};

void SwitchToEveryday(const ScriptTargets& units) {
    units.ForEach([](xEntity::eEntity* unit) {
        if (AI::Behaviour* behaviour = AI::Behaviour::Find(unit)) behaviour->SetStrategy(AI::Behaviour::EVERYDAY);
    });
}

// The tag and name atoms: (tag or name, zone).
void RunEverydayByText(std::span<const xDda::eValue> args, ScriptTargets::TextLookup lookup) {
    string text, zone;
    // A failed read returns before the zone lookup and the search, so no unit is touched.
    if (!ReadScriptArguments(args, text, zone)) return;
    ScriptTargets units;
    (units.*lookup)(text, FindZoneArgument(zone));
    SwitchToEveryday(units);
}

}  // namespace

void SetUpdateBehaviourNames() { xEnumWithNames::eTable<SC_UpdateBehaviourType>::Set(UPDATE_BEHAVIOUR_TYPES); }

void SC_UpdateBehaviourTypeClass::Describe(string& label) {
    label = "U: " + EntityParams::Units::Value() + "; K: " + EntityParams::Kingdom::Value() + "; Z: " + EntityParams::Zone::Value();
}

void SC_UpdateBehaviourTypeTag::Describe(string& label) {
    label = "T: " + EntityParams::Tag::Value() + "; Z: " + EntityParams::Zone::Value();
}

void SC_UpdateBehaviourTypeName::Describe(string& label) {
    label = "N: " + EntityParams::Name::Value() + "; Z: " + EntityParams::Zone::Value();
}

SC_UpdateBehaviour::SC_UpdateBehaviour()
    : SC_VariantCommand(xEnumWithNames::eTable<SC_UpdateBehaviourType>::Get(), UPDATE_BEHAVIOUR_TAG) {
    // Each variant is filed under its enum value, the same number the type table pairs with its
    // name; a new type needs an entry in both.
    Variants().Add(UPDATE_BEHAVIOUR_TAG, std::make_unique<SC_UpdateBehaviourTypeTag>());
    Variants().Add(UPDATE_BEHAVIOUR_RAW, std::make_unique<SC_UpdateBehaviourTypeClass>());
    Variants().Add(UPDATE_BEHAVIOUR_NAME, std::make_unique<SC_UpdateBehaviourTypeName>());
}

SC_UpdateBehaviour::eInfo& SC_UpdateBehaviour::Info() {
    static eInfo info("Update behaviour", []() -> xHelper::eScriptCommand* { return new SC_UpdateBehaviour; });
    return info;
}

int eAtom_sc_everyday_behaviour_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    RunEverydayByText(args, &ScriptTargets::AddTagged);
    return 0;
}

int eAtom_sc_everyday_behaviour_class::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string units, kingdom, zone;
    if (!ReadScriptArguments(args, units, kingdom, zone)) return 0;
    ScriptTargets found;
    // A zone id that matches nothing comes back as null and lifts the restriction, so the types
    // and the kingdom alone then decide.
    found.AddUnitsOfTypes(ParseRawTypes(units), kingdom, FindZoneArgument(zone));
    SwitchToEveryday(found);
    return 0;
}

int eAtom_sc_everyday_behaviour_name::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    RunEverydayByText(args, &ScriptTargets::AddNamed);
    return 0;
}

}  // namespace Game::TriggerSystem
