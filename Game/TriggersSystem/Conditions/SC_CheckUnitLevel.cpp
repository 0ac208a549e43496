/*
 * Answers whether a named entity, a tagged entity or a unit of a kingdom's type has reached a
 * level. The item holds one variant per way of choosing, each with its own label and atom. At run
 * time the three atoms differ in how they find entities and share LevelReached for the test
 * itself. Each sets the error value first and replaces it with a true or false once its arguments
 * have been read.
 */
#include "Game/TriggersSystem/Conditions/SC_CheckUnitLevel.h"

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/Units/UnitsObserver.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Tags.h"

namespace Game::TriggerSystem {

namespace {

// The numbers must agree with SC_LevelType, since they select the variant. The closing pair
// carries 0 just as "name" does, so its null name is what sets it apart.
const xEnumWithNames::ePair LEVEL_TYPES[] = {{"raw", 2}, {"tag", 1}, {"name", 0}, {nullptr, 0}};

bool LevelReached(const xEntity::eEntity* entity, int level) {
    const Level* extender = FindExtender<Level>(entity);
    // The extender is tested first, so an entity without one gives false and is not dereferenced.
    // Level 3 passes for a wanted 2 or 3 and fails for 4.
    return extender && extender->GetLevel() >= level;
}

}  // namespace

void SetCheckLevelNames() { xEnumWithNames::eTable<SC_LevelType>::Set(LEVEL_TYPES); }

void SC_CheckLevelTypeName::Describe(string& label) {
    label = "U: " + ConditionParams::Name::Value() + "; C: " + std::to_string(ConditionParams::Level::Value());
}

void SC_CheckLevelTypeTag::Describe(string& label) {
    label = "T: " + ConditionParams::Tag::Value() + "; C: " + std::to_string(ConditionParams::Level::Value());
}

void SC_CheckLevelTypeRaw::Describe(string& label) {
    label = "U: " + ConditionParams::Unit::Value() + "; C: " + std::to_string(ConditionParams::Level::Value()) +
            "; K: " + ConditionParams::Kingdom::Value();
}

SC_CheckUnitLevel::SC_CheckUnitLevel() : SC_VariantItem(xEnumWithNames::eTable<SC_LevelType>::Get(), LEVEL_NAME) {
    // Each variant is filed under the number its name has in LEVEL_TYPES, so a new kind needs an
    // entry in both places.
    Variants().Add(LEVEL_NAME, std::make_unique<SC_CheckLevelTypeName>());
    Variants().Add(LEVEL_TAG, std::make_unique<SC_CheckLevelTypeTag>());
    Variants().Add(LEVEL_RAW, std::make_unique<SC_CheckLevelTypeRaw>());
}

SC_CheckUnitLevel::eInfo& SC_CheckUnitLevel::Info() {
    static eInfo info("Check level", []() -> xHelper::eScriptTerm* { return new SC_CheckUnitLevel; });
    return info;
}

int eAtom_sc_check_level_name::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    int level = 0;
    if (!ReadScriptArguments(args, name, level)) return 0;
    PackVerdict(result, LevelReached(FindEntityByName(name), level));
    return 0;
}

int eAtom_sc_check_level_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string tag;
    int level = 0;
    if (!ReadScriptArguments(args, tag, level)) return 0;
    bool reached = false;
    // One carrier is enough, so the walk stops at the first. A tag nobody carries packs false,
    // unlike the health check, which keeps the error value there.
    for (const xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(tag)))
        if (LevelReached(entity, level)) {
            reached = true;
            break;
        }
    PackVerdict(result, reached);
    return 0;
}

int eAtom_sc_check_level_raw::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string unit, kingdom;
    int level = 0;
    if (!ReadScriptArguments(args, unit, level, kingdom)) return 0;
    bool reached = false;
    const UnitsObserver* observer = UnitsObserver::Get();
    // Without an observer, or without a list for the kingdom, units is null and the answer is a
    // plain false.
    const Utility::EntitySmartVector* units = observer ? observer->Units(KingdomDescriptor(eTag(kingdom))) : nullptr;
    if (units) {
        const xEntity::xRaw::eId type(unit);
        for (const xEntity::eEntity* each : *units)
            if (each && each->RawId() == type && LevelReached(each, level)) {
                reached = true;
                break;
            }
    }
    PackVerdict(result, reached);
    return 0;
}

}  // namespace Game::TriggerSystem
