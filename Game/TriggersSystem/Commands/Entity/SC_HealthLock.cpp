/*
 * Locks or unlocks the health of units and buildings chosen by type, tag, name or zone. Each atom
 * reads the mode first, gathers its targets with repeats kept and sends them through
 * ApplyHealthLock to ApplyHealthLockMode, which writes the console line and calls HealthLocker for
 * one entity. The mode travels as a plain int from the script and is compared with the enum values
 * only at that last step.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_HealthLock.h"

#include "Game/EntityExtenders/EntityToString.h"
#include "Game/SceneExtenders/HealthLocker.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/script/Arguments.h"

namespace Game::TriggerSystem {

namespace {

// "name" is listed before "zone" although its value is higher. The position sets only the listing
// order; the number selects the variant, so moving a row is harmless while renumbering is not.
const xEnumWithNames::ePair HEALTH_LOCK_TYPES[] = {{"raw", 0}, {"tag", 1}, {"name", 3}, {"zone", 2}, {nullptr, 0}};
const xEnumWithNames::ePair HEALTH_LOCK_MODES[] = {{"lock", 0}, {"unlock", 1}, {nullptr, 0}};

void ApplyHealthLock(int mode, const ScriptTargets& targets) {
    targets.ForEach([&](xEntity::eEntity* entity) { ApplyHealthLockMode(entity, mode); });
}

// The tag and name atoms: (mode, tag or name, zone).
void RunHealthLockByText(std::span<const xDda::eValue> args, ScriptTargets::TextLookup lookup) {
    int mode = 0;
    string text, zone;
    // The mode is read into an int ahead of the texts, matching the Mode parameter that leads each
    // variant. On failure no entity is touched.
    if (!ReadScriptArguments(args, mode, text, zone)) return;
    ScriptTargets targets(Repeats::Kept);
    (targets.*lookup)(text, FindZoneArgument(zone));
    ApplyHealthLock(mode, targets);
}

}  // namespace

void SetHealthLockNames() {
    xEnumWithNames::eTable<SC_UnitHealthLockType>::Set(HEALTH_LOCK_TYPES);
    xEnumWithNames::eTable<SC_UnitHelthLockMode>::Set(HEALTH_LOCK_MODES);
}

// Locking sets the local lock alone, whereas unlocking clears local and global, so a lock followed
// by an unlock can leave an entity freer than it was before. A mode such as 2 matches neither
// branch and passes without a console line.
void ApplyHealthLockMode(const xEntity::eEntity* entity, int mode) {
    if (mode == HEALTH_LOCK) {
        xConsole::eWriter(0) << "Health locked to " << Utility::EntityToString(entity) << xConsole::endl;
        HealthLocker::LockLocal(entity);
    } else if (mode == HEALTH_UNLOCK) {
        xConsole::eWriter(0) << "Health unlocked to " << Utility::EntityToString(entity) << xConsole::endl;
        HealthLocker::UnlockLocal(entity);
        HealthLocker::UnlockGlobal(entity);
    }
}

// Shows the entity list only; the mode, kingdom and zone are stored with the command but do not
// appear in the label.
void SC_UnitHealthLockTypeClass::Describe(string& label) { label = "U: " + EntityParams::Entities::Value(); }

void SC_UnitHealthLockTypeTag::Describe(string& label) { label = "T: " + EntityParams::Tag::Value(); }

void SC_UnitHealthLockTypeName::Describe(string& label) { label = "N: " + EntityParams::Name::Value(); }

void SC_UnitHealthLockTypeZone::Describe(string& label) {
    label = "Z: " + EntityParams::Zone::Value() + "; K: " + EntityParams::Kingdom::Value();
}

SC_HealthLock::SC_HealthLock() : SC_VariantCommand(xEnumWithNames::eTable<SC_UnitHealthLockType>::Get(), HEALTH_LOCK_TAG) {
    // Added in order of enum value, unlike the name table. The enum key given with each variant
    // links it to its name.
    Variants().Add(HEALTH_LOCK_RAW, std::make_unique<SC_UnitHealthLockTypeClass>());
    Variants().Add(HEALTH_LOCK_TAG, std::make_unique<SC_UnitHealthLockTypeTag>());
    Variants().Add(HEALTH_LOCK_ZONE, std::make_unique<SC_UnitHealthLockTypeZone>());
    Variants().Add(HEALTH_LOCK_NAME, std::make_unique<SC_UnitHealthLockTypeName>());
}

SC_HealthLock::eInfo& SC_HealthLock::Info() {
    static eInfo info("Health lock", []() -> xHelper::eScriptCommand* { return new SC_HealthLock; });
    return info;
}

int eAtom_sc_unit_health_lock_class::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    int mode = 0;
    string entities, kingdom, zone;
    if (!ReadScriptArguments(args, mode, entities, kingdom, zone)) return 0;
    const RawTypes types = ParseRawTypes(entities, Repeats::Kept);
    const xHelper::eZone* within = FindZoneArgument(zone);
    // With repeats kept, an entity matched twice is handled twice: the second lock changes nothing
    // more, but its console line appears again.
    ScriptTargets targets(Repeats::Kept);
    // Units go in before buildings, and this order is also the order of the console lines.
    targets.AddUnitsOfTypes(types, kingdom, within);
    targets.AddBuildingsOfTypes(types, kingdom, within);
    ApplyHealthLock(mode, targets);
    return 0;
}

int eAtom_sc_unit_health_lock_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    RunHealthLockByText(args, &ScriptTargets::AddTagged);
    return 0;
}

int eAtom_sc_unit_health_lock_name::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    RunHealthLockByText(args, &ScriptTargets::AddNamed);
    return 0;
}

int eAtom_sc_unit_health_lock_zone::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    int mode = 0;
    string zone, kingdom;
    if (!ReadScriptArguments(args, mode, zone, kingdom)) return 0;
    // Without a zone or a kingdom this variant has nothing to choose by.
    const xHelper::eZone* within = FindZoneArgument(zone);
    // In the class atom a null zone means anywhere and an empty kingdom means every kingdom. Here
    // either one ends the call, so a mistyped zone id cannot spread the lock over the whole map.
    if (!within || kingdom.empty()) return 0;
    ScriptTargets targets(Repeats::Kept);
    // No type list is involved: the kingdom's units in the zone are taken whatever their type,
    // then its buildings there.
    targets.AddUnits(kingdom, within);
    targets.AddBuildingsOfFatherland(kingdom, within);
    ApplyHealthLock(mode, targets);
    return 0;
}

}  // namespace Game::TriggerSystem
