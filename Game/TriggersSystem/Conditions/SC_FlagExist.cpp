/*
 * Answers whether some candidate entity carries a flag of a given kind whose prize for one kingdom
 * is at least a given cost. The condition item offers three variants, each with its own label, and
 * a matching atom evaluates the script text of each. An atom reads its arguments, gathers
 * candidates in its own way and passes them to a FlagSearch, whose found bit is packed as the
 * verdict.
 */
#include "Game/TriggersSystem/Conditions/SC_FlagExist.h"

#include "Game/Buildings/BuildingObserver.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Flags/ExploreFlag.h"
#include "Game/Flags/FearFlag.h"
#include "Game/Flags/FlagsObserver.h"
#include "Game/Flags/OrderFlag.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Tags.h"
#include "engine/scene/Zone.h"

namespace Game::TriggerSystem {

namespace {

// These numbers are written by hand and must equal SC_FlagExistType, whose values key the variants
// in the constructor; the null name closes the table.
const xEnumWithNames::ePair FLAG_EXIST_TYPES[] = {{"zone", 0}, {"tag", 1}, {"raw", 2}, {nullptr, 0}};
const xEnumWithNames::ePair FLAG_TYPES[] = {{"attack", 0}, {"explore", 1}, {"protect", 2}, {"fear", 3}, {nullptr, 0}};

string FlagTypeName(int kind) {
    // NameOf can yield null for a kind without an entry, and a string must not be built from null.
    const char* name = xEnumWithNames::NameOf(FLAG_TYPES, kind);
    return name ? name : "";
}

// What the atoms fill while they look: once found, every later candidate fails at once.
struct FlagSearch {
    // StartFlagSearch fills these members by position, so their order has to match its brace list.
    float cost = 0.0f;
    int kind = 0;
    bool found = false;
    const Kingdom* kingdom = nullptr;

    void Test(const xEntity::eEntity* candidate) {
        if (found || !kingdom || kind < FLAG_TYPE_ATTACK || kind > FLAG_TYPE_FEAR || !candidate) return;
        const Flags::Flag* flag = nullptr;
        if (kind == FLAG_TYPE_EXPLORE)
            flag = FindExtender<Flags::ExploreFlag>(candidate);
        else if (kind == FLAG_TYPE_FEAR)
            flag = FindExtender<Flags::FearFlag>(candidate);
        else
            flag = FindExtender<Flags::OrderFlag>(candidate);
        // The bound is inclusive: with cost 50 a prize of 50 passes and 49 does not.
        if (flag && flag->GetPrize(*kingdom) >= cost) found = true;
    }
    // Every flag entity of the flags observer, its three lists in order, inside the zone.
    void TestFlagEntities(const xHelper::eZone* zone) {
        const Flags::FlagsObserver* flags = Flags::FlagsObserver::Get();
        if (!flags) return;
        // The braces hold addresses, so the lists are walked in place; their order cannot change
        // the verdict, since one hit anywhere is enough.
        for (const Utility::EntitySmartVector* list : {&flags->FearFlags(), &flags->OrderFlags(), &flags->ExploreFlags()})
            for (const xEntity::eEntity* entity : *list)
                if (entity && InZone(zone, entity)) Test(entity);
    }
};

FlagSearch StartFlagSearch(int kind, float cost, const string& kingdom) {
    const Kingdoms* kingdoms = Kingdoms::Get();
    return FlagSearch{cost, kind, false, kingdoms ? kingdoms->FindKingdomByName(kingdom) : nullptr};
}

}  // namespace

void SetFlagExistNames() {
    xEnumWithNames::eTable<SC_FlagExistType>::Set(FLAG_EXIST_TYPES);
    xEnumWithNames::eTable<SC_FlagType>::Set(FLAG_TYPES);
}

// Cost and kingdom are left out of the label, so two items that differ in just those read the
// same.
void SC_FlagExistZone::Describe(string& label) {
    label = "F: " + FlagTypeName(FlagExistParams::FlagType::Value()) + "; Z: " + ConditionParams::Zone::Value();
}

void SC_FlagExistTag::Describe(string& label) {
    label = "F: " + FlagTypeName(FlagExistParams::FlagType::Value()) + "; T: " + ConditionParams::AnyTag::Value() +
            "; Z: " + ConditionParams::Zone::Value();
}

void SC_FlagExistRaw::Describe(string& label) {
    label = "F: " + FlagTypeName(FlagExistParams::FlagType::Value()) + "; R: " + FlagExistParams::Entities::Value() +
            "; Z: " + ConditionParams::Zone::Value();
}

SC_FlagExist::SC_FlagExist() : SC_VariantItem(xEnumWithNames::eTable<SC_FlagExistType>::Get(), FLAG_EXIST_TAG) {
    Variants().Add(FLAG_EXIST_ZONE, std::make_unique<SC_FlagExistZone>());
    Variants().Add(FLAG_EXIST_TAG, std::make_unique<SC_FlagExistTag>());
    Variants().Add(FLAG_EXIST_RAW, std::make_unique<SC_FlagExistRaw>());
    Variants().SetSelectorInfo(xDda::eValueInfo::WithFlag(4, true));
}

SC_FlagExist::eInfo& SC_FlagExist::Info() {
    static eInfo info("Flag exist", []() -> xHelper::eScriptTerm* { return new SC_FlagExist; });
    return info;
}

int eAtom_sc_flag_exist_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    // The error value goes in first: when an argument cannot be read, the early return leaves it
    // there, so the caller gets an error and not false. The return code is 0 either way.
    xScript::SetErr(result);
    int kind = 0;
    string tag, zoneId, kingdom;
    float cost = 0.0f;
    // The variables are listed in the order of the script text: kind, tag, zone, cost, kingdom.
    // Swapping two of the strings would still compile.
    if (!ReadScriptArguments(args, kind, tag, zoneId, cost, kingdom)) return 0;
    FlagSearch search = StartFlagSearch(kind, cost, kingdom);
    const xHelper::eZone* zone = FindZoneArgument(zoneId);
    for (const xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(tag)))
        if (entity && InZone(zone, entity)) search.Test(entity);
    PackVerdict(result, search.found);
    return 0;
}

int eAtom_sc_flag_exist_raw::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    int kind = 0;
    string entities, zoneId, kingdom;
    float cost = 0.0f;
    if (!ReadScriptArguments(args, kind, entities, zoneId, cost, kingdom)) return 0;
    FlagSearch search = StartFlagSearch(kind, cost, kingdom);
    const xHelper::eZone* zone = FindZoneArgument(zoneId);
    // Every kingdom's units of the types, then the buildings of the types (each asked its kingdom on
    // the way), inside the zone when there is one.
    const RawTypes types = ParseRawTypes(entities);
    ScriptTargets candidates;
    // The empty name leaves the candidates unfiltered by owner; the kingdom argument matters
    // later, when Test asks for its prize.
    candidates.AddUnitsOfTypes(types, "", zone);
    candidates.AddBuildingsOfTypes(types, "", zone);
    candidates.ForEach([&](xEntity::eEntity* entity) { search.Test(entity); });
    // The type list does not apply here, so a flag entity inside the zone can satisfy the
    // condition whatever types were named.
    search.TestFlagEntities(zone);
    PackVerdict(result, search.found);
    return 0;
}

int eAtom_sc_flag_exist_zone::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    int kind = 0;
    string zoneId, kingdom;
    float cost = 0.0f;
    if (!ReadScriptArguments(args, kind, zoneId, cost, kingdom)) return 0;
    const xHelper::eZone* zone = FindZoneArgument(zoneId);
    // The loop below calls zone->Inside directly, so a missing zone must end here; it gives an
    // ordinary false, not the error value.
    if (!zone) {
        PackVerdict(result, false);
        return 0;
    }
    FlagSearch search = StartFlagSearch(kind, cost, kingdom);
    const eTag wanted(kingdom);
    if (const BuildingObserver* buildings = BuildingObserver::Get())
        for (const xEntity::eEntity* building : buildings->GetBuildings()) {
            const EntityNationality* nationality = FindExtender<EntityNationality>(building);
            // Owner and prize kingdom are the same argument here: a building of another kingdom is
            // skipped even if its flag holds a prize for this one.
            if (nationality && nationality->GetFatherland().GetName() == wanted && zone->Inside(building)) search.Test(building);
        }
    search.TestFlagEntities(zone);
    PackVerdict(result, search.found);
    return 0;
}

}  // namespace Game::TriggerSystem
