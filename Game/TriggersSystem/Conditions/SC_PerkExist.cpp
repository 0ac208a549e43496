/*
 * Tells whether a perk is held by some, or by all, of a set of entities. Both tagged atoms gather
 * through TallyTaggedPerk and differ in how they judge the two counts; the zone atom walks a
 * kingdom's units itself. PerkTally carries the perk and the counts from the gathering to the
 * verdict, so perk must be set before the first Examine.
 */
#include "Game/TriggersSystem/Conditions/SC_PerkExist.h"

#include "Game/RPG/RPGModule.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "Game/Units/UnitsObserver.h"
#include "engine/entity/Tags.h"
#include "engine/scene/Zone.h"

namespace Game::TriggerSystem {

namespace {

const xEnumWithNames::ePair PERK_EXIST_TYPES[] = {
    {"any_tagged", PERK_EXIST_ANY_TAGGED}, {"all_tagged", PERK_EXIST_ALL_TAGGED}, {"zone", PERK_EXIST_ZONE}, {nullptr, 0}};

struct PerkTally {
    eTag perk;
    int examined = 0;
    int having = 0;

    void Examine(const xEntity::eEntity* entity) {
        // Counted before the module is looked up, so an entity without an RPGModule is a
        // non-holder and makes the all_tagged verdict false.
        ++examined;
        const RPGModule* rpg = RPGModule::Find(entity);
        if (rpg && rpg->HasPerk(perk)) ++having;
    }
};

// Reads the arguments and examines the tagged entities inside the zone; false when an argument
// has the wrong type (the result stays the error value).
bool TallyTaggedPerk(std::span<const xDda::eValue> args, PerkTally& tally) {
    string perk, tag, zoneId;
    if (!ReadScriptArguments(args, perk, tag, zoneId)) return false;
    tally.perk = eTag(perk);
    const xHelper::eZone* zone = FindZoneArgument(zoneId);
    for (const xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(tag)))
        if (entity && InZone(zone, entity)) tally.Examine(entity);
    return true;
}

}  // namespace

void SetPerkExistNames() { xEnumWithNames::eTable<SC_PerkExistType>::Set(PERK_EXIST_TYPES); }

template <const char* Atom>
void SC_PerkExistTagged<Atom>::Describe(string& label) {
    // The base class depends on Atom, so this-> is what makes the compiler look the parameters up
    // in it at instantiation.
    label = "P: " + this->PerkExistParams::Perk::Value() + "; T: " + this->ConditionParams::AnyTag::Value() + "; Z: " +
            this->ConditionParams::Zone::Value();
}

// The body of Describe lives in this .cpp, so both uses are instantiated here; a further Atom
// needs its own line or the link fails.
template class SC_PerkExistTagged<PERK_EXIST_ANY_TAG_ATOM>;
template class SC_PerkExistTagged<PERK_EXIST_ALL_TAG_ATOM>;

void SC_PerkExistZone::Describe(string& label) {
    label = "P: " + PerkExistParams::Perk::Value() + "; Z: " + ConditionParams::Zone::Value();
}

SC_PerkExist::SC_PerkExist() : SC_VariantItem(xEnumWithNames::eTable<SC_PerkExistType>::Get(), PERK_EXIST_ANY_TAGGED) {
    Variants().Add(PERK_EXIST_ANY_TAGGED, std::make_unique<SC_PerkExistAnyTag>());
    Variants().Add(PERK_EXIST_ALL_TAGGED, std::make_unique<SC_PerkExistAllTag>());
    Variants().Add(PERK_EXIST_ZONE, std::make_unique<SC_PerkExistZone>());
}

SC_PerkExist::eInfo& SC_PerkExist::Info() {
    static eInfo info("Perk exist", []() -> xHelper::eScriptTerm* { return new SC_PerkExist; });
    return info;
}

int eAtom_sc_perk_exist_any_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    PerkTally tally;
    if (!TallyTaggedPerk(args, tally)) return 0;
    PackVerdict(result, tally.having >= 1);
    return 0;
}

int eAtom_sc_perk_exist_all_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    PerkTally tally;
    if (!TallyTaggedPerk(args, tally)) return 0;
    // Three examined and three having is true, three and two is false; the first test keeps an
    // empty set, 0 and 0, from passing.
    PackVerdict(result, tally.having >= 1 && tally.having == tally.examined);
    return 0;
}

int eAtom_sc_perk_exist_zone::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string perk, kingdom, zoneId;
    if (!ReadScriptArguments(args, perk, kingdom, zoneId)) return 0;
    // A provisional false replaces the error value, so the return for a missing zone gives a valid
    // verdict.
    PackVerdict(result, false);
    const xHelper::eZone* zone = FindZoneArgument(zoneId);
    if (!zone) return 0;
    PerkTally tally{eTag(perk)};
    const UnitsObserver* observer = UnitsObserver::Get();
    // A missing observer or unit list skips the loop, and with both counts at zero the verdict
    // stays false.
    if (const Utility::EntitySmartVector* units = observer ? observer->Units(KingdomDescriptor(eTag(kingdom))) : nullptr)
        for (const xEntity::eEntity* unit : *units)
            if (unit && zone->Inside(unit)) tally.Examine(unit);
    PackVerdict(result, tally.having >= 1);
    return 0;
}

}  // namespace Game::TriggerSystem
