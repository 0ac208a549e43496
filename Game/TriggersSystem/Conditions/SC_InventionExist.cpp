/*
 * Tells whether an invention is researched for at least one building of a chosen set. The
 * condition item holds a tag and a raw variant, and each has an atom of its own that evaluates the
 * script text. Both atoms read their arguments, walk their candidates through InventedFor and pack
 * one verdict, so they differ in how the set is gathered.
 */
#include "Game/TriggersSystem/Conditions/SC_InventionExist.h"

#include "Game/Buildings/Building.h"
#include "Game/Inventions/Inventions.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "engine/entity/Tags.h"

namespace Game::TriggerSystem {

namespace {

const xEnumWithNames::ePair INVENTION_EXIST_TYPES[] = {{"tag", INVENTION_EXIST_TAG}, {"raw", INVENTION_EXIST_RAW}, {nullptr, 0}};

// Whether the entity is a building for which the invention is researched.
bool InventedFor(const eTag& invention, const xEntity::eEntity* entity) {
    // A tag may sit on entities that are not buildings; those come back null and count as not
    // researched.
    const Building* building = Building::FromEntity(entity);
    return building && Inventions::IsInvented(invention, building);
}

}  // namespace

void SetInventionExistNames() { xEnumWithNames::eTable<SC_InventionExistType>::Set(INVENTION_EXIST_TYPES); }

void SC_InventionExistTag::Describe(string& label) {
    label = "I: " + InventionExistParams::Invention::Value() + "; T: " + ConditionParams::AnyTag::Value();
}

// The kingdom is not shown in the label, though it narrows the set in the raw atom.
void SC_InventionExistRaw::Describe(string& label) {
    label = "P: " + InventionExistParams::Invention::Value() + "; B: " + InventionExistParams::Raw::Value();
}

SC_InventionExist::SC_InventionExist() : SC_VariantItem(xEnumWithNames::eTable<SC_InventionExistType>::Get(), INVENTION_EXIST_TAG) {
    Variants().Add(INVENTION_EXIST_TAG, std::make_unique<SC_InventionExistTag>());
    Variants().Add(INVENTION_EXIST_RAW, std::make_unique<SC_InventionExistRaw>());
}

SC_InventionExist::eInfo& SC_InventionExist::Info() {
    static eInfo info("Invention exist", []() -> xHelper::eScriptTerm* { return new SC_InventionExist; });
    return info;
}

int eAtom_sc_invention_exist_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string invention, tag;
    if (!ReadScriptArguments(args, invention, tag)) return 0;
    const eTag wanted(invention);
    bool found = false;
    // The walk goes on after a hit; found is set and not cleared, so later misses cannot undo it.
    for (const xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(tag)))
        if (entity && InventedFor(wanted, entity)) found = true;
    PackVerdict(result, found);
    return 0;
}

int eAtom_sc_invention_exist_raw::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string invention, raw, kingdom;
    if (!ReadScriptArguments(args, invention, raw, kingdom)) return 0;
    const eTag wanted(invention);
    ScriptTargets buildings;
    // The one type given becomes a list of one, and the null zone means that buildings anywhere on
    // the map are taken.
    buildings.AddBuildingsOfTypes({xEntity::xRaw::eId(raw)}, kingdom, nullptr);
    bool found = false;
    buildings.ForEach([&](xEntity::eEntity* entity) {
        if (InventedFor(wanted, entity)) found = true;
    });
    PackVerdict(result, found);
    return 0;
}

}  // namespace Game::TriggerSystem
