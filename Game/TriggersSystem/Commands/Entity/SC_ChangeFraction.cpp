/*
 * Runs the three atoms that hand entities to a new kingdom, and supplies the labels, zone warnings
 * and variant table of the command. Each atom reads its arguments, makes sure the kingdoms exist,
 * gathers entities in a ScriptTargets that keeps repeats, and leaves the announcing and moving to
 * ApplyChangeFraction. The tag and name atoms share RunChangeFractionByText and differ only in the
 * lookup they pass; the raw atom also needs a source kingdom, so it gathers its own. The kingdom
 * checks precede the first event, so a wrong name leaves nothing half moved.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_ChangeFraction.h"

#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "Game/Nationality/EntityKingdom.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/script/Arguments.h"

namespace Game::TriggerSystem {

namespace {

// Row order is not value order: "raw" stands first but is 1, so a row's place must not be taken
// for its type.
const xEnumWithNames::ePair CHANGE_FRACTION_TYPES[] = {{"raw", 1}, {"tag", 0}, {"name", 2}, {nullptr, 0}};

// Whether the mission has the kingdom; says so on the console when it has not.
bool KingdomFound(const string& name) {
    // With no Kingdoms object the name counts as not found and takes the same error path.
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (kingdoms && kingdoms->FindKingdomByName(name)) return true;
    xConsole::eWriter(3) << "Script command change fraction by tag can not find kingdom <" << name << ">. Please check trigger params"
                         << xConsole::endl;
    return false;
}

// Announces each entity, then moves the ones with a nationality within the zone.
void ApplyChangeFraction(const ScriptTargets& entities, const string& newKingdom, const xHelper::eZone* zone) {
    const KingdomDescriptor to{eTag(newKingdom)};
    entities.ForEach([&](xEntity::eEntity* entity) {
        // Sent before SetFatherland because the event carries the kingdom the entity is leaving;
        // after the move that would already be the new one.
        eEvent(EV_ENTITY_CHANGES_FRACTION, new ChangeFractionEventData(entity, GetEntityKingdom(entity), to)).Send();
        EntityNationality* nationality = EntityNationality::Find(entity);
        // This zone test matters for the raw atom, which gathers without a zone; tag and name
        // targets were already chosen within it. An entity without a nationality is announced and
        // nothing more.
        if (nationality && InZone(zone, entity)) nationality->SetFatherland(to);
    });
}

// The tag and name atoms: (tag or name, new kingdom, zone).
void RunChangeFractionByText(std::span<const xDda::eValue> args, ScriptTargets::TextLookup lookup) {
    string text, newKingdom, zone;
    // The kingdom is looked up only once the arguments have been read, so a failed read does not
    // also report an empty kingdom name.
    if (!ReadScriptArguments(args, text, newKingdom, zone) || !KingdomFound(newKingdom)) return;
    const xHelper::eZone* within = FindZoneArgument(zone);
    ScriptTargets entities(Repeats::Kept);
    (entities.*lookup)(text, within);
    ApplyChangeFraction(entities, newKingdom, within);
}

void WarnOfMissingZone(const string& zone) {
    // Only an id that was given and does not resolve earns the warning; the parameter keeps its
    // value.
    if (zone.empty() || FindZoneArgument(zone)) return;
    xConsole::eWriter(3) << "<" << SC_ChangeFraction::Info().Key() << "> trigger warning: can't find zone <" << zone << ">"
                         << xConsole::endl;
}

}  // namespace

void SetChangeFractionNames() { xEnumWithNames::eTable<SC_ChangeFractionType>::Set(CHANGE_FRACTION_TYPES); }

void SC_ChangeFractionTag::Describe(string& label) {
    label = "T: " + EntityParams::SpacedTag::Value() + "; K: " + EntityParams::NewKingdom::Value() + "; Z: " + EntityParams::Zone::Value();
}

// K is the kingdom the entities are taken from and NK the one they go to; in the tag and name
// labels K is the new kingdom.
void SC_ChangeFractionRaw::Describe(string& label) {
    label = "R: " + EntityParams::Entities::Value() + "; K: " + EntityParams::Kingdom::Value() + "; NK: " +
            EntityParams::NewKingdom::Value() + "; Z: " + EntityParams::Zone::Value();
}

void SC_ChangeFractionName::Describe(string& label) {
    label = "T: " + EntityParams::Name::Value() + "; K: " + EntityParams::NewKingdom::Value() + "; Z: " + EntityParams::Zone::Value();
}

// These checks look at the zone alone; a wrong kingdom name is reported when the atom runs.
void SC_ChangeFractionTag::Validate() { WarnOfMissingZone(EntityParams::Zone::Value()); }
void SC_ChangeFractionRaw::Validate() { WarnOfMissingZone(EntityParams::Zone::Value()); }
void SC_ChangeFractionName::Validate() { WarnOfMissingZone(EntityParams::Zone::Value()); }

SC_ChangeFraction::SC_ChangeFraction() : SC_VariantCommand(xEnumWithNames::eTable<SC_ChangeFractionType>::Get(), CHANGE_FRACTION_TAG) {
    Variants().Add(CHANGE_FRACTION_TAG, std::make_unique<SC_ChangeFractionTag>());
    Variants().Add(CHANGE_FRACTION_RAW, std::make_unique<SC_ChangeFractionRaw>());
    Variants().Add(CHANGE_FRACTION_NAME, std::make_unique<SC_ChangeFractionName>());
}

SC_ChangeFraction::eInfo& SC_ChangeFraction::Info() {
    static eInfo info("Change fraction", []() -> xHelper::eScriptCommand* { return new SC_ChangeFraction; });
    return info;
}

int eAtom_sc_change_fraction_raw::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    // Set before any early return, so every way out leaves the result in the same state.
    xScript::SetErr(result);
    string types, kingdom, newKingdom, zone;
    if (!ReadScriptArguments(args, types, kingdom, newKingdom, zone)) return 0;
    // The source kingdom is tested first, and when it is missing the new one is not looked up, so
    // two wrong names give one message.
    if (!KingdomFound(kingdom) || !KingdomFound(newKingdom)) return 0;
    // Repeats stay in the list: "a a" gathers the entities of type a twice, and each is announced
    // twice.
    const RawTypes listed = ParseRawTypes(types, Repeats::Kept);
    ScriptTargets entities(Repeats::Kept);
    // The null zone gathers the kingdom's entities everywhere; the zone argument comes in only at
    // ApplyChangeFraction. Units and buildings are all collected before the first one changes
    // kingdom.
    entities.AddUnitsOfTypes(listed, kingdom, nullptr);
    entities.AddBuildingsOfTypes(listed, kingdom, nullptr);
    ApplyChangeFraction(entities, newKingdom, FindZoneArgument(zone));
    return 0;
}

int eAtom_sc_change_fraction_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    RunChangeFractionByText(args, &ScriptTargets::AddTagged);
    return 0;
}

int eAtom_sc_change_fraction_name::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    RunChangeFractionByText(args, &ScriptTargets::AddNamed);
    return 0;
}

}  // namespace Game::TriggerSystem
