/*
 * Answers whether a kingdom has enough buildings at a given upgrade level, optionally within a
 * zone. Both atoms reduce their arguments to a list of candidates, one by building type and one by
 * tag, and pass it to EnoughUpgraded, which applies the shared tests and counts. The item side
 * offers the matching two variants, whose labels share their tail through UpgradeLabelTail.
 * Arguments that can't be read, or an empty type or tag, leave the error value; after that the
 * answer is true or false.
 */
#include "Game/TriggersSystem/Conditions/SC_CheckUpgrade.h"

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Tags.h"
#include "engine/scene/Zone.h"

namespace Game::TriggerSystem {

namespace {

// The numbers must agree with SC_UpgradeType, under which the constructor files the variants.
const xEnumWithNames::ePair UPGRADE_TYPES[] = {{"raw", 0}, {"tag", 1}, {nullptr, 0}};

// The label's upgrade, count and kingdom, after the building or tag.
string UpgradeLabelTail(int upgrade, int count, const string& kingdom) {
    // The zone is part of the condition but not of this label, so two items that differ in zone
    // alone look the same in the tree.
    return "; U: " + std::to_string(upgrade) + "; C: " + std::to_string(count) + "; K: " + kingdom;
}

// The walk both atoms share, over candidates in order.
template <class Candidates>
bool EnoughUpgraded(const Candidates& candidates, int upgrade, int count, const xHelper::eZone* zone, const string& kingdom) {
    const eTag wanted(kingdom);
    int matches = 0;
    for (const xEntity::eEntity* candidate : candidates) {
        // Null entries are dropped before InZone and the lookups below use the pointer.
        if (!candidate || !InZone(zone, candidate)) continue;
        const Building* building = Building::Get(candidate);
        const EntityNationality* nationality = FindExtender<EntityNationality>(candidate);
        const Upgrades* upgrades = FindExtender<Upgrades>(candidate);
        // All three are dereferenced in the test below, so a candidate lacking one is passed over
        // without touching the count.
        if (!building || !nationality || !upgrades) continue;
        // The wanted upgrade counts from one above the stored level: 3 accepts a current upgrade
        // of 2 or more. A building at that level drops out while its next upgrade is being built.
        if (nationality->GetFatherland().GetName() == wanted && upgrades->GetCurrentUpgrade() >= upgrade - 1 && !building->IsUpgrading())
            ++matches;
        // For a count of 2 with the first and third candidates matching, the walk returns at the
        // third and leaves the rest unexamined.
        if (matches == count) return true;
    }
    return false;
}

}  // namespace

void SetCheckUpgradeNames() { xEnumWithNames::eTable<SC_UpgradeType>::Set(UPGRADE_TYPES); }

void SC_CheckUpgradeTypeClass::Describe(string& label) {
    label = "B: " + ConditionParams::Building::Value() +
            UpgradeLabelTail(ConditionParams::Upgrade::Value(), ConditionParams::Count::Value(), ConditionParams::Kingdom::Value());
}

void SC_CheckUpgradeTypeTag::Describe(string& label) {
    label = "T: " + ConditionParams::Tag::Value() +
            UpgradeLabelTail(ConditionParams::Upgrade::Value(), ConditionParams::Count::Value(), ConditionParams::Kingdom::Value());
}

SC_CheckUpgrade::SC_CheckUpgrade() : SC_VariantItem(xEnumWithNames::eTable<SC_UpgradeType>::Get(), UPGRADE_RAW) {
    Variants().Add(UPGRADE_RAW, std::make_unique<SC_CheckUpgradeTypeClass>());
    Variants().Add(UPGRADE_TAG, std::make_unique<SC_CheckUpgradeTypeTag>());
}

SC_CheckUpgrade::eInfo& SC_CheckUpgrade::Info() {
    static eInfo info("Building upgrade", []() -> xHelper::eScriptTerm* { return new SC_CheckUpgrade; });
    return info;
}

int eAtom_sc_building_upgrade_class::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string type, zone, kingdom;
    int upgrade = 0, count = 0;
    if (!ReadScriptArguments(args, type, upgrade, count, zone, kingdom) || type.empty()) return 0;
    std::vector<xEntity::eEntity*> candidates;
    // Without an observer the list stays empty and the walk gives false, not the error value.
    if (const BuildingObserver* observer = BuildingObserver::Get()) {
        const xEntity::xRaw::eId id(type);
        for (xEntity::eEntity* building : observer->GetBuildings())
            if (building && building->RawId() == id) candidates.push_back(building);
    }
    PackVerdict(result, EnoughUpgraded(candidates, upgrade, count, FindZoneArgument(zone), kingdom));
    return 0;
}

int eAtom_sc_building_upgrade_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string tag, zone, kingdom;
    int upgrade = 0, count = 0;
    if (!ReadScriptArguments(args, tag, upgrade, count, zone, kingdom) || tag.empty()) return 0;
    // A copy: nothing here changes the tag lists, but the engine's list is not ours to hold.
    const std::vector<xEntity::eEntity*> candidates = xEntity::GetEntitiesByTag(eTag(tag));
    PackVerdict(result, EnoughUpgraded(candidates, upgrade, count, FindZoneArgument(zone), kingdom));
    return 0;
}

}  // namespace Game::TriggerSystem
