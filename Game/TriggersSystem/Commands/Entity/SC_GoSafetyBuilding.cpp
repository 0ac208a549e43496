/*
 * Orders units chosen by type, tag or name to take shelter in a building found through a second
 * tag. Each atom reads its arguments, gathers the units with repeats kept and ends in
 * SendToShelter, which builds one task setter and applies it to the whole list. The tag and name
 * atoms share ShelterByText and differ only in the lookup they pass.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_GoSafetyBuilding.h"

#include "Game/AI/Tasks/Utils/DefaultTaskSetters.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"

namespace Game::TriggerSystem {

namespace {

// Has to agree with SC_GoSafetyBuildingType, whose values key the variants in the constructor. The
// null name closes the list.
const xEnumWithNames::ePair GO_SAFETY_TYPES[] = {{"raw", 0}, {"tag", 1}, {"name", 2}, {nullptr, 0}};

// The building is picked before any unit is ordered, so that all of them go to the same one.
void SendToShelter(const ScriptTargets& units, const string& logovoTag) {
    const AI::Functional::SetGoSafetyBuildingTask shelter(logovoTag);
    units.ForEach([&](xEntity::eEntity* unit) { shelter(unit); });
}

// The tag and name atoms, which differ only in how their text finds the units.
int ShelterByText(ScriptTargets::TextLookup lookup, std::span<const xDda::eValue> args) {
    string text, logovoTag;
    // Leaving here also skips SendToShelter, so a failed read picks no building and orders no
    // unit.
    if (!ReadScriptArguments(args, text, logovoTag)) return 0;
    // Repeats are kept, so a unit the lookup adds twice receives the order twice.
    ScriptTargets units(Repeats::Kept);
    (units.*lookup)(text, nullptr);
    SendToShelter(units, logovoTag);
    return 0;
}

}  // namespace

void SetGoSafetyBuildingNames() { xEnumWithNames::eTable<SC_GoSafetyBuildingType>::Set(GO_SAFETY_TYPES); }

void SC_GoSafetyBuildingTypeZone::Describe(string& label) {
    label = "U: " + EntityParams::Units::Value() + "; Z: " + EntityParams::Zone::Value() + "; K: " + EntityParams::Kingdom::Value() +
            "; L: " + GoSafetyBuildingParams::LogovoTag::Value();
}

void SC_GoSafetyBuildingTypeTag::Describe(string& label) {
    label = "T: " + EntityParams::Tag::Value() + "; L: " + GoSafetyBuildingParams::LogovoTag::Value();
}

void SC_GoSafetyBuildingTypeName::Describe(string& label) {
    label = "N: " + EntityParams::Name::Value() + "; L: " + GoSafetyBuildingParams::LogovoTag::Value();
}

SC_GoSafetyBuilding::SC_GoSafetyBuilding() : SC_VariantCommand(xEnumWithNames::eTable<SC_GoSafetyBuildingType>::Get(), GO_SAFETY_TAG) {
    // The "raw" choice is served by the class and atom named after the zone; the enum value, not
    // the class name, ties them together.
    Variants().Add(GO_SAFETY_RAW, std::make_unique<SC_GoSafetyBuildingTypeZone>());
    Variants().Add(GO_SAFETY_TAG, std::make_unique<SC_GoSafetyBuildingTypeTag>());
    Variants().Add(GO_SAFETY_NAME, std::make_unique<SC_GoSafetyBuildingTypeName>());
}

SC_GoSafetyBuilding::eInfo& SC_GoSafetyBuilding::Info() {
    static eInfo info("Go safety building", []() -> xHelper::eScriptCommand* { return new SC_GoSafetyBuilding; });
    return info;
}

int eAtom_sc_go_safety_building_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    // Set ahead of the shared helper, which never sees the result and returns only the atom's
    // return code.
    xScript::SetErr(result);
    return ShelterByText(&ScriptTargets::AddTagged, args);
}

int eAtom_sc_go_safety_building_name::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    return ShelterByText(&ScriptTargets::AddNamed, args);
}

int eAtom_sc_go_safety_building_zone::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string types, zone, kingdom, logovoTag;
    // All four are texts, so a swapped order would still read without failing and would use, say,
    // the zone id as a kingdom. Keep it equal to the order in TriggerParams.
    if (!ReadScriptArguments(args, types, zone, kingdom, logovoTag)) return 0;
    ScriptTargets units(Repeats::Kept);
    // Repeats are kept both in the parsed types and in the target list, so a type written twice
    // has its units ordered twice.
    units.AddUnitsOfTypes(ParseRawTypes(types, Repeats::Kept), kingdom, FindZoneArgument(zone));
    SendToShelter(units, logovoTag);
    return 0;
}

}  // namespace Game::TriggerSystem
