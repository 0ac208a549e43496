/*
 * Gives experience to entities chosen by type, tag, zone or name. The variant classes describe the
 * command, and the atoms read the stored arguments in the order the variant's parameters are
 * listed, find the targets and call AddExperience on each level extender. They differ in how they
 * treat an entity without one: the type and zone atoms share GiveScriptExperience, which stays
 * silent, while the tag and name atoms report it.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_Eperience.h"

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/ToString.h"
#include "engine/entity/Entity.h"
#include "engine/script/Arguments.h"

namespace Game::TriggerSystem {

namespace {

// Each number must match its SC_ExperienceType value, the key under which the constructor adds the
// variant; the null pair marks the end.
const xEnumWithNames::ePair EXPERIENCE_TYPES[] = {{"raw", 0}, {"tag", 1}, {"zone", 2}, {"name", 3}, {nullptr, 0}};

// Units without a level extender are passed over.
void GiveScriptExperience(const ScriptTargets& targets, int count) {
    // The full count goes to each target and is not shared out: 50 for three units gives 50 to
    // each. The cast to float is exact up to 16777216; beyond that, some counts are rounded.
    targets.ForEach([&](xEntity::eEntity* entity) {
        if (Level* level = FindExtender<Level>(entity)) level->AddExperience(static_cast<float>(count));
    });
}

}  // namespace

void SetExperienceNames() { xEnumWithNames::eTable<SC_ExperienceType>::Set(EXPERIENCE_TYPES); }

void SC_ExperienceTypeClass::Describe(string& label) {
    label = "U: " + EntityParams::Units::Value() + "; C: " + ToString(EntityParams::Count::Value()) + "; K: " +
            EntityParams::Kingdom::Value();
}

void SC_ExperienceTypeTag::Describe(string& label) {
    label = "T: " + ExperienceParams::TagOrNone::Value() + "; C: " + ToString(EntityParams::Count::Value());
}

void SC_ExperienceTypeZone::Describe(string& label) {
    // The label puts the units before the zone, although the atom takes the zone first. Changing
    // the order here affects only the text, not the stored call.
    label = "U: " + EntityParams::Units::Value() + "; Z: " + EntityParams::Zone::Value() + "; C: " +
            ToString(EntityParams::Count::Value()) + "; K: " + EntityParams::Kingdom::Value();
}

void SC_ExperienceTypeName::Describe(string& label) {
    label = "N: " + EntityParams::Name::Value() + "; C: " + ToString(EntityParams::Count::Value());
}

SC_Eperience::SC_Eperience() : SC_VariantCommand(xEnumWithNames::eTable<SC_ExperienceType>::Get(), EXPERIENCE_TAG) {
    Variants().Add(EXPERIENCE_RAW, std::make_unique<SC_ExperienceTypeClass>());
    Variants().Add(EXPERIENCE_TAG, std::make_unique<SC_ExperienceTypeTag>());
    Variants().Add(EXPERIENCE_ZONE, std::make_unique<SC_ExperienceTypeZone>());
    Variants().Add(EXPERIENCE_NAME, std::make_unique<SC_ExperienceTypeName>());
}

SC_Eperience::eInfo& SC_Eperience::Info() {
    // Built on the first call and kept for the program's life, so each caller gets the same
    // object. The lambda makes a new command each time it is invoked.
    static eInfo info("Experience", []() -> xHelper::eScriptCommand* { return new SC_Eperience; });
    return info;
}

int eAtom_sc_experience_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string tag;
    int count = 0;
    if (!ReadScriptArguments(args, tag, count)) return 0;
    ScriptTargets targets;
    // The null zone means no restriction, so tagged entities are taken wherever they stand.
    targets.AddTagged(tag, nullptr);
    // Does not use GiveScriptExperience, because a tagged entity without a level extender has to
    // be named on the console. The loop then carries on with the remaining targets.
    targets.ForEach([&](xEntity::eEntity* entity) {
        if (Level* level = FindExtender<Level>(entity))
            level->AddExperience(static_cast<float>(count));
        else
            xConsole::eWriter(xConsole::MODE_NORMAL) << "Can't find level extender in <" << xEntity::Name(entity) << "> entity "
                                                     << xConsole::endl;
    });
    return 0;
}

int eAtom_sc_experience_class::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string units, kingdom;
    int count = 0;
    // The count sits between the two texts, as in the variant's TriggerParams; reordering one side
    // alone would misread stored scripts.
    if (!ReadScriptArguments(args, units, count, kingdom)) return 0;
    ScriptTargets targets;
    targets.AddUnitsOfTypes(ParseRawTypes(units), kingdom, nullptr);
    GiveScriptExperience(targets, count);
    return 0;
}

int eAtom_sc_experience_zone::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string zone, units, kingdom;
    int count = 0;
    if (!ReadScriptArguments(args, zone, units, count, kingdom)) return 0;
    ScriptTargets targets;
    // An id that matches no zone lifts the restriction instead of stopping the call, so the units
    // are then taken from everywhere.
    targets.AddUnitsOfTypes(ParseRawTypes(units), kingdom, FindZoneArgument(zone));
    GiveScriptExperience(targets, count);
    return 0;
}

int eAtom_sc_experience_name::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    int count = 0;
    if (!ReadScriptArguments(args, name, count)) return 0;
    // Works on the single entity this lookup returns, not on a target list, so one call gives
    // experience to one entity at most.
    xEntity::eEntity* entity = FindEntityByName(name);
    if (!entity) {
        xDebug::Warning(0, SC_Eperience::SOURCE, 108, "Can not find named entity with name == " + name);
        return 0;
    }
    Level* level = FindExtender<Level>(entity);
    // The entity exists here but may have no level. This has its own warning, so that a wrong name
    // can be told from a wrong kind of entity.
    if (!level) {
        xDebug::Warning(0, SC_Eperience::SOURCE, 118,
                        "Can not find level extender in entity <" + xEntity::Name(entity) + "> with name " + name);
        return 0;
    }
    level->AddExperience(static_cast<float>(count));
    return 0;
}

}  // namespace Game::TriggerSystem
