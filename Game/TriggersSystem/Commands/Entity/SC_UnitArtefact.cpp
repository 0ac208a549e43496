/*
 * Runs the "Unit artefact" command in its four variants and supplies the names and labels it
 * shows. Each atom reads its arguments, gathers entities into a ScriptTargets and passes them with
 * the mode to ApplyUnitArtefact, which does the giving or taking. The tag and name atoms share one
 * path and differ only in the lookup member they pass to it. The command's constructor takes the
 * type table that SetUnitArtefactNames sets and pairs each of its values with a variant object.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_UnitArtefact.h"

#include "Game/InventoryItems/ArtefactGifts.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "engine/script/Arguments.h"

namespace Game::TriggerSystem {

namespace {

// The values follow the enum, not the position in the list: "name" stands third but is 3, "zone"
// stands last but is 2. The null pair ends the table.
const xEnumWithNames::ePair UNIT_ARTEFACT_TYPES[] = {{"raw", 0}, {"tag", 1}, {"name", 3}, {"zone", 2}, {nullptr, 0}};
const xEnumWithNames::ePair UNIT_ARTEFACT_MODES[] = {{"add", 0}, {"remove", 1}, {nullptr, 0}};

void ApplyUnitArtefact(int mode, const string& artefact, const ScriptTargets& targets) {
    if (mode == UNIT_ARTEFACT_ADD)
        targets.ForEach([&](xEntity::eEntity* entity) { GiveArtefactByName(artefact, entity); });
    else if (mode == UNIT_ARTEFACT_REMOVE)
        targets.ForEach([&](xEntity::eEntity* entity) { RemoveArtefactByName(artefact, entity); });
}

// The tag and name atoms: (mode, tag or name, zone, artefact).
void RunUnitArtefactByText(std::span<const xDda::eValue> args, ScriptTargets::TextLookup lookup) {
    // The variables are filled in argument order, which has to match the variant's TriggerParams:
    // 1 "t" "z" "a" gives mode 1, text t, zone z and artefact a.
    int mode = 0;
    string text, zone, artefact;
    if (!ReadScriptArguments(args, mode, text, zone, artefact)) return;
    ScriptTargets targets;
    (targets.*lookup)(text, FindZoneArgument(zone));
    ApplyUnitArtefact(mode, artefact, targets);
}

}  // namespace

void SetUnitArtefactNames() {
    xEnumWithNames::eTable<SC_UnitArtefactType>::Set(UNIT_ARTEFACT_TYPES);
    xEnumWithNames::eTable<SC_UnitArtefactModeType>::Set(UNIT_ARTEFACT_MODES);
}

void SC_UnitArtefactTypeClass::Describe(string& label) {
    label = "U: " + EntityParams::Units::Value() + "; A: " + UnitArtefactParams::Artefact::Value();
}

void SC_UnitArtefactTypeTag::Describe(string& label) {
    label = "T: " + EntityParams::Tag::Value() + "; A: " + UnitArtefactParams::Artefact::Value();
}

void SC_UnitArtefactTypeName::Describe(string& label) {
    label = "N: " + EntityParams::Name::Value() + "; A: " + UnitArtefactParams::Artefact::Value();
}

void SC_UnitArtefactTypeZone::Describe(string& label) {
    label = "Z: " + EntityParams::Zone::Value() + "; K: " + EntityParams::Kingdom::Value() + "; P: " +
            UnitArtefactParams::Artefact::Value();
}

SC_UnitArtefact::SC_UnitArtefact() : SC_VariantCommand(xEnumWithNames::eTable<SC_UnitArtefactType>::Get(), UNIT_ARTEFACT_TAG) {
    Variants().Add(UNIT_ARTEFACT_RAW, std::make_unique<SC_UnitArtefactTypeClass>());
    Variants().Add(UNIT_ARTEFACT_TAG, std::make_unique<SC_UnitArtefactTypeTag>());
    Variants().Add(UNIT_ARTEFACT_ZONE, std::make_unique<SC_UnitArtefactTypeZone>());
    Variants().Add(UNIT_ARTEFACT_NAME, std::make_unique<SC_UnitArtefactTypeName>());
}

SC_UnitArtefact::eInfo& SC_UnitArtefact::Info() {
    static eInfo info("Unit artefact", []() -> xHelper::eScriptCommand* { return new SC_UnitArtefact; });
    return info;
}

int eAtom_sc_unit_artefact_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    // Set before the arguments are read, so a failed read leaves the same result as a full run.
    xScript::SetErr(result);
    RunUnitArtefactByText(args, &ScriptTargets::AddTagged);
    return 0;
}

int eAtom_sc_unit_artefact_class::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    int mode = 0;
    string units, kingdom, zone, artefact;
    if (!ReadScriptArguments(args, mode, units, kingdom, zone, artefact)) return 0;
    ScriptTargets targets;
    // Repeats are not asked for here, unlike in the perk command, so a type written twice still
    // gives each unit one artefact.
    targets.AddUnitsOfTypes(ParseRawTypes(units), kingdom, FindZoneArgument(zone));
    ApplyUnitArtefact(mode, artefact, targets);
    return 0;
}

int eAtom_sc_unit_artefact_name::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    RunUnitArtefactByText(args, &ScriptTargets::AddNamed);
    return 0;
}

int eAtom_sc_unit_artefact_zone::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    int mode = 0;
    string zone, kingdom, artefact;
    // Zone comes before kingdom here, the reverse of the class atom. Both are texts, so swapping
    // them would go unnoticed by the compiler.
    if (!ReadScriptArguments(args, mode, zone, kingdom, artefact)) return 0;
    // Without a zone this variant has nothing to choose by.
    const xHelper::eZone* found = FindZoneArgument(zone);
    // In the other variants a null zone lifts the restriction; this check keeps a mistyped zone id
    // from doing the same here.
    if (!found) return 0;
    ScriptTargets targets;
    targets.AddUnits(kingdom, found);
    ApplyUnitArtefact(mode, artefact, targets);
    return 0;
}

}  // namespace Game::TriggerSystem
