/*
 * Finds the heroes who may share a reward, splits money among them and takes a dead entity's gold
 * from its accounts. Collecting passes each entity near the target through a chain of tests, any
 * of which drops it. Taking first asks what percent is kept, then empties each account by the rest
 * and returns the sum, which a caller can hand to the split. The answers about death come through
 * the installed queries, which may still be null and are tested before each call.
 */
#include "Game/Flags/PrizeTakers.h"

#include "Game/Buildings/Building.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/Flags/PrizeDeathQueries.h"
#include "Game/Flags/Tunables.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Units/Unit.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Entity.h"
#include "engine/geometry/BoundingObject.h"
#include "engine/scene/Spatial.h"

namespace Game {

namespace {

constexpr std::size_t TAKERS_RESERVE = 16;

xSet::eFloat& PercentKept() {
    static xSet::eFloat& kept = RegisterSimulationFloat("zqEconomics_PercentTreasuresForDie", 20.0f);
    return kept;
}

// Takes the share of the card's gold and answers it.
float TakeFrom(TreasureKeeper& keeper, float percentKept) {
    // With 200 gold and 20 percent kept, 200 * 80 * 0.01 = 160 is taken and 40 stays.
    const float taken = keeper.Get(TreasureKeeper::MONEY) * (100.0f - percentKept) * 0.01f;
    keeper.Add(TreasureKeeper::MONEY, -taken);
    return taken;
}

float TakeFrom(Utils::CashCard* card, float percentKept) { return card ? TakeFrom(card->Keeper(), percentKept) : 0.0f; }

// A kingdom the diplomacy does not hold stands in no relation.
bool StandInRelation(const xEntity::eEntity* a, const xEntity::eEntity* b, int relation) {
    try {
        return Diplomacy::Diplomacy::IsRelationBetween(a, b, relation);
    } catch (const Diplomacy::EKingdomNotFound&) {
        return false;
    }
}

}  // namespace

void RegisterPrizeTunables() {
    // Called for their side effect: the first read registers the tunable, and the values are
    // dropped.
    Tunables::RadiusPresentPrize();
    PercentKept();
}

namespace Flags {

void CollectPrizeTakers(const xEntity::eEntity* target, int relation, std::vector<xEntity::eEntity*>& takers) {
    // The list is appended to, not cleared, so a caller who reuses one must empty it first.
    takers.reserve(TAKERS_RESERVE);
    if (!target) return;
    const xGeometry::eBoundingSphere area(xGeometry::eSphere3{target->Position(), Tunables::RadiusPresentPrize()});
    for (xEntity::eEntity* entity : xSpatial::_IntersectMain(area, 1, target)) {
        if (entity == target || !EntityClasses::IsHero(entity)) continue;
        const Unit* unit = Unit::FromEntity(entity);
        if (!unit || unit->IsInBuilding()) continue;
        // The hero is the first side of the relation and the target the second.
        if (!StandInRelation(entity, target, relation)) continue;
        const PrizeDeathQueries& deaths = InstalledPrizeDeathQueries();
        if (!deaths.livingUnit || !deaths.livingUnit(entity)) continue;
        takers.push_back(entity);
    }
}

bool PayPrizeTakers(const xEntity::eEntity* target, int relation, float amount) {
    std::vector<xEntity::eEntity*> takers;
    CollectPrizeTakers(target, relation, takers);
    // Tells the caller that nobody was there to be paid, so the amount is still unspent.
    if (takers.empty()) return false;
    SplitAmongTakers(takers, amount);
    return true;
}

void SplitAmongTakers(const std::vector<xEntity::eEntity*>& takers, float amount) {
    if (amount <= 0.0f || takers.empty()) return;
    // The whole list is the divisor: 90 among three takers gives 30 each.
    const float share = amount / static_cast<float>(takers.size());
    for (xEntity::eEntity* taker : takers)
        if (Unit* unit = Unit::FromEntity(taker)) unit->AddMoney(share);
}

}  // namespace Flags

namespace Economics {

float GetPercentTreasuresForDie(const xEntity::eEntity* entity) {
    // A building keeps nothing, whether or not its death extender is already there.
    if (EntityClasses::IsBuilding(entity)) return 0.0f;
    const Flags::PrizeDeathQueries& deaths = Flags::InstalledPrizeDeathQueries();
    // A query that is not installed counts as a no, and the entity keeps the tunable's percent.
    if (deaths.keepsNothing && deaths.keepsNothing(entity)) return 0.0f;
    return PercentKept();
}

}  // namespace Economics

float TakeTreasuresOnDeath(xEntity::eEntity* entity) {
    const Unit* unit = Unit::FromEntity(entity);
    if (!unit) return 0.0f;
    const float kept = Economics::GetPercentTreasuresForDie(entity);
    // Both cards use the same percent, and a missing card adds 0 to the sum.
    return TakeFrom(unit->TaxCard(), kept) + TakeFrom(unit->PersonalCard(), kept);
}

float TakeBuildingTreasuresOnDeath(xEntity::eEntity* entity) {
    const Building* building = Building::FromEntity(entity);
    Utils::CashMachine* machine = building ? building->CashMachine() : nullptr;
    if (!machine) return 0.0f;
    const float kept = Economics::GetPercentTreasuresForDie(entity);
    float taken = 0.0f;
    // An account the machine does not have is passed over.
    for (int kind = 0; kind < Utils::CashMachine::KIND_COUNT; ++kind)
        if (TreasureKeeper* account = machine->GetAccount(kind)) taken += TakeFrom(*account, kept);
    return taken;
}

}  // namespace Game
