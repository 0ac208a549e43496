/*
 * Collects units by type, tag or name and sends them through a PocketMover. The tag and name atoms
 * share PocketByText, while the zone atom gathers its units itself from types, zone and kingdom.
 * All of them end in RunPocket, which builds a mover from the two building tags, adds the units
 * and runs it once.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_Pocket.h"

#include "Game/TriggersSystem/Commands/Entity/PocketMover.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"

namespace Game::TriggerSystem {

namespace {

// The numbers must agree with SC_PocketType, which keys the variants in the constructor.
const xEnumWithNames::ePair POCKET_TYPES[] = {{"raw", 0}, {"tag", 1}, {"name", 2}, {nullptr, 0}};

void RunPocket(const ScriptTargets& units, const string& inTag, const string& outTag) {
    PocketMover pocket(inTag, outTag);
    // Every unit is added before the single Run, so the mover handles them as one group. It lives
    // only for this call, and nothing carries over to the next command.
    units.ForEach([&](xEntity::eEntity* unit) { pocket.Add(unit); });
    pocket.Run();
}

// The tag and name atoms, which differ only in how their text finds the units.
int PocketByText(ScriptTargets::TextLookup lookup, std::span<const xDda::eValue> args) {
    string text, inTag, outTag;
    if (!ReadScriptArguments(args, text, inTag, outTag)) return 0;
    // Repeats are treated the same way here as in the zone atom, so the choice of atom does not
    // change how a unit found twice is counted.
    ScriptTargets units(Repeats::Kept);
    (units.*lookup)(text, nullptr);
    RunPocket(units, inTag, outTag);
    return 0;
}

}  // namespace

void SetPocketNames() { xEnumWithNames::eTable<SC_PocketType>::Set(POCKET_TYPES); }

void SC_PocketTypeClass::Describe(string& label) {
    label = "U: " + EntityParams::Units::Value() + "; Z: " + EntityParams::Zone::Value() + "; K: " + EntityParams::Kingdom::Value() +
            "; L: " + PocketParams::InTag::Value();
}

void SC_PocketTypeTag::Describe(string& label) { label = "T: " + EntityParams::Tag::Value() + "; L: " + PocketParams::InTag::Value(); }

void SC_PocketTypeName::Describe(string& label) { label = "N: " + EntityParams::Name::Value() + "; L: " + PocketParams::InTag::Value(); }

// The starting type is POCKET_TAG, which is 1, and not the first table entry.
SC_Pocket::SC_Pocket() : SC_VariantCommand(xEnumWithNames::eTable<SC_PocketType>::Get(), POCKET_TAG) {
    Variants().Add(POCKET_RAW, std::make_unique<SC_PocketTypeClass>());
    Variants().Add(POCKET_TAG, std::make_unique<SC_PocketTypeTag>());
    Variants().Add(POCKET_NAME, std::make_unique<SC_PocketTypeName>());
}

SC_Pocket::eInfo& SC_Pocket::Info() {
    static eInfo info("Pocket", []() -> xHelper::eScriptCommand* { return new SC_Pocket; });
    return info;
}

int eAtom_sc_pocket_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    return PocketByText(&ScriptTargets::AddTagged, args);
}

int eAtom_sc_pocket_name::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    return PocketByText(&ScriptTargets::AddNamed, args);
}

int eAtom_sc_pocket_zone::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string types, zone, kingdom, inTag, outTag;
    // Five values in script order. On failure the function leaves before any unit is gathered.
    if (!ReadScriptArguments(args, types, zone, kingdom, inTag, outTag)) return 0;
    ScriptTargets units(Repeats::Kept);
    // Repeats are kept in the type list as well as in the targets, so a type written twice in the
    // script is not dropped while parsing.
    units.AddUnitsOfTypes(ParseRawTypes(types, Repeats::Kept), kingdom, FindZoneArgument(zone));
    RunPocket(units, inTag, outTag);
    return 0;
}

}  // namespace Game::TriggerSystem
