/*
 * Sends units along a path in one of three modes. Each atom gathers its entities and calls
 * OrderAlongPath, which checks the mode, offers the entities to an AI::Functional::SetWaypointTask
 * and then runs it. The tag and name atoms share RunWaypointByText, the raw atom picks one unit
 * type of a kingdom, and the script atom uses the entity context the script runs in. The zone,
 * where there is one, also goes to the order-giver.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_Waypoint.h"

#include "Game/AI/Tasks/Utils/DefaultTaskSetters.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/script/Arguments.h"

namespace Game::TriggerSystem {

namespace {

const xEnumWithNames::ePair WAYPOINT_TYPES[] = {{"raw", 0}, {"tag", 1}, {"name", 2}, {"script", 3}, {nullptr, 0}};

// Offers the gathered entities to the order-giver of (zone, path, mode), which switches the ones
// it keeps to "golem" and orders them. Script text can carry a mode the editor never offers: it
// orders nobody.
void OrderAlongPath(const ScriptTargets& units, const xHelper::eZone* zone, const string& path, int mode) {
    // The accepted range is 0 to 2, both included. Mode 3 or -1 is reported and returns before the
    // order-giver is built.
    if (mode < AI::WAYPOINT_PACIFIC || mode > AI::WAYPOINT_ULTRA_AGGRESSIVE) {
        xConsole::eWriter(3) << "Waypoint command: mode " << mode << " is none of pacific (0), aggressive (1) and ultra_agressive (2); "
                             << "nobody is sent along <" << path << ">" << xConsole::endl;
        return;
    }
    // Three steps in a fixed order: build with the destination, collect every unit, then call. The
    // call comes last so that it acts on the full collection.
    AI::Functional::SetWaypointTask walk(zone, path, mode);
    units.ForEach([&](xEntity::eEntity* unit) { walk.Collect(unit); });
    walk();
}

// The tag and name atoms: (tag or name, zone, path, mode).
void RunWaypointByText(std::span<const xDda::eValue> args, ScriptTargets::TextLookup lookup) {
    string text, zone, path;
    int mode = 0;
    if (!ReadScriptArguments(args, text, zone, path, mode)) return;
    // Resolved once and used twice, to narrow the search and again by the order-giver. Null means
    // no zone limit in the search.
    const xHelper::eZone* within = FindZoneArgument(zone);
    // Repeats are kept, so an entity the lookup adds twice is also offered to the order-giver
    // twice.
    ScriptTargets units(Repeats::Kept);
    (units.*lookup)(text, within);
    OrderAlongPath(units, within, path, mode);
}

}  // namespace

void SetWaypointNames() {
    xEnumWithNames::eTable<SC_WaypointType>::Set(WAYPOINT_TYPES);
    // The mode names come from the AI side, so the command and the waypoint task share one list.
    xEnumWithNames::eTable<AI::WaypointTaskType>::Set(AI::WaypointTaskTypeNames());
}

void SC_WaypointTypeRaw::Describe(string& label) {
    label = "U: " + EntityParams::Unit::Value() + "; Z: " + EntityParams::Zone::Value() + "; K: " + EntityParams::Kingdom::Value() +
            "; P: " + EntityParams::Path::Value();
}

void SC_WaypointTypeTag::Describe(string& label) {
    label = "T: " + EntityParams::SpacedTag::Value() + "; Z: " + EntityParams::Zone::Value() + "; P: " + EntityParams::Path::Value();
}

void SC_WaypointTypeName::Describe(string& label) {
    label = "N: " + EntityParams::Name::Value() + "; Z: " + EntityParams::Zone::Value() + "; P: " + EntityParams::Path::Value();
}

void SC_WaypointTypeScript::Describe(string& label) { label = "; P: " + EntityParams::Path::Value(); }

SC_Waypoint::SC_Waypoint() : SC_VariantCommand(xEnumWithNames::eTable<SC_WaypointType>::Get(), WAYPOINT_RAW) {
    Variants().Add(WAYPOINT_RAW, std::make_unique<SC_WaypointTypeRaw>());
    Variants().Add(WAYPOINT_TAG, std::make_unique<SC_WaypointTypeTag>());
    Variants().Add(WAYPOINT_NAME, std::make_unique<SC_WaypointTypeName>());
    Variants().Add(WAYPOINT_SCRIPT, std::make_unique<SC_WaypointTypeScript>());
}

SC_Waypoint::eInfo& SC_Waypoint::Info() {
    static eInfo info("Waypoint", []() -> xHelper::eScriptCommand* { return new SC_Waypoint; });
    return info;
}

int eAtom_sc_waypoint_name::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    RunWaypointByText(args, &ScriptTargets::AddNamed);
    return 0;
}

int eAtom_sc_waypoint_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    RunWaypointByText(args, &ScriptTargets::AddTagged);
    return 0;
}

int eAtom_sc_waypoint_raw::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string unit, kingdom, zone, path;
    int mode = 0;
    // The script order is unit, kingdom, zone, path, mode, while the label shows the zone ahead of
    // the kingdom.
    if (!ReadScriptArguments(args, unit, kingdom, zone, path, mode)) return 0;
    ScriptTargets units(Repeats::Kept);
    // Units are listed per kingdom: no kingdom, no units. The zone acts through the order-giver.
    if (!kingdom.empty()) units.AddUnitsOfTypes({xEntity::xRaw::eId(unit)}, kingdom, nullptr);
    // Reached with an empty kingdom too: nobody is collected then, but a mode out of range is
    // still reported.
    OrderAlongPath(units, FindZoneArgument(zone), path, mode);
    return 0;
}

int eAtom_sc_waypoint_script::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string path;
    int mode = 0;
    if (!ReadScriptArguments(args, path, mode)) return 0;
    ScriptTargets self;
    self.AddScriptContext();
    // This variant has no zone argument, so null is passed for it.
    OrderAlongPath(self, nullptr, path, mode);
    return 0;
}

}  // namespace Game::TriggerSystem
