/*
 * Computes the single numbers that a target manager adds up into a score. The functions keep no
 * state: they look up extenders, flags, the safety field and kingdoms, and answer a neutral value
 * when something is missing, 0 for a term that is added and 1 for a relation factor, so the other
 * terms still count. DangerTerm does no lookup itself; it takes the results of DangerValue and
 * OwnerLevel.
 */
#include "Game/AI/TargetManager/AllureTerms.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game/AI/Safety/SafetyField.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/Diplomacy/DiplomacyRelation.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityPrimeCost.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/Flags/ExploreFlag.h"
#include "Game/Flags/FlagKind.h"
#include "Game/Flags/OrderFlag.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Nationality/RequireFatherland.h"
#include "Game/Units/Unit.h"
#include "engine/core/Debug.h"
#include "engine/entity/Entity.h"

namespace Game::AI::Allure {

namespace {

// Null entries are not counted, so the answer can be smaller than the vector's size.
int CountHeroes(const Utility::EntitySmartVector& heroes) {
    return static_cast<int>(std::count_if(heroes.begin(), heroes.end(), [](const xEntity::eEntity* e) { return e != nullptr; }));
}

bool PurseHoldsGold(const Utils::CashCard* card) { return card && card->Keeper().Get(TreasureKeeper::MONEY) > 0.0f; }

}  // namespace

float GroundDistance(const xEntity::eEntity* owner, const xEntity::eEntity* candidate) {
    if (!owner || !candidate) return 0.0f;
    const float dx = owner->Position().x - candidate->Position().x;
    const float dy = owner->Position().y - candidate->Position().y;
    return std::sqrt(dx * dx + dy * dy);
}

int OwnerLevel(const xEntity::eEntity* owner) { return owner ? Level::GetEntityLevel(owner) : -1; }

float DangerValue(const KingdomDescriptor* kingdom, const xEntity::eEntity* candidate) {
    const SafetyField* field = SafetyField::Get();
    if (!field || !kingdom || !candidate) return 0.0f;
    // Only the negative side of the field is danger: -30 answers 30, while 12 answers 0.
    const float value = field->GetValueAt(*kingdom, candidate->Position());
    return value < 0.0f ? -value : 0.0f;
}

// danger2 works as a threshold. With clDanger 1, danger1 1 and danger2 2, a danger value of 30 at
// level 5 gives 30 / 5 - 2 = 4, so the term is -4; at level 20 it gives 1.5 - 2, which is clamped
// to 0 instead of turning into a bonus.
float DangerTerm(float clDanger, float danger1, float danger2, float dangerValue, int level) {
    const float divisor = static_cast<float>(std::max(level, 1));
    return -(clDanger * std::max(0.0f, danger1 * dangerValue / divisor - danger2));
}

float PrimeCost(const xEntity::eEntity* candidate) {
    const EntityPrimeCost* cost = FindExtender<EntityPrimeCost>(candidate);
    return cost ? cost->GetCost() : 0.0f;
}

float RelationFactor(const ClassRelations& relations, const xEntity::eEntity* candidate) {
    if (relations.empty()) return 1.0f;
    const EntityClasses* classes = FindExtender<EntityClasses>(candidate);
    if (!classes) return 1.0f;
    // Matching factors multiply: 2.0 and 0.5 together give 1.0, and a single 0 wipes out the whole
    // product.
    float factor = 1.0f;
    for (const auto& [tag, value] : relations)
        if (classes->HasClass(tag)) factor *= value;
    return factor;
}

bool CarriesGold(const xEntity::eEntity* candidate) {
    // A unit is judged by its two purses alone; the building's account is looked at only for other
    // entities.
    if (const Unit* unit = Unit::FromEntity(candidate))
        return PurseHoldsGold(unit->PersonalCard()) || PurseHoldsGold(unit->TaxCard());
    const Building* building = Building::FromEntity(candidate);
    const Utils::CashMachine* machine = building ? building->CashMachine() : nullptr;
    const TreasureKeeper* account = machine ? machine->GetAccount(0) : nullptr;
    return account && account->Get(TreasureKeeper::MONEY) > 0.0f;
}

float HealNeed(const xEntity::eEntity* owner, const xEntity::eEntity* candidate) {
    const EntityNationality* nationality = EntityNationality::Find(owner);
    if (!nationality || !EntityNationality::IsRelationWith(*nationality, candidate, Diplomacy::SAME)) return 0.0f;
    const Health* health = FindExtender<Health>(candidate);
    // A maximum of 0 has to leave here, since the next step divides by it.
    if (!health || health->GetMax() <= 0.0f) return 0.0f;
    // Health 30 of 120 is 25 percent, so the need is 75.
    return 100.0f - health->GetValue() / health->GetMax() * 100.0f;
}

float FlagValue(const KingdomDescriptor* kingdom, const xEntity::eEntity* candidate, int kind, int level, int maxLevel) {
    const Flags::Order* order = nullptr;
    // An explore flag has one order, taken without asking for a kingdom, and a negative prize
    // counts as no order. The other kinds search the flag's list for the order of this kingdom.
    if (kind == Flags::KIND_EXPLORE) {
        const Flags::ExploreFlag* flag = Flags::FindExploreFlag(candidate);
        if (flag && flag->TheOrder().info.prize >= 0.0f) order = &flag->TheOrder();
    } else if (kingdom) {
        const Flags::OrderFlag* flag = Flags::FindOrderFlag(candidate);
        if (flag) {
            // Any kind other than attack and explore ends up in the protect orders.
            const auto& orders = kind == Flags::KIND_ATTACK ? flag->AttackOrders() : flag->ProtectOrders();
            const auto mine = std::find_if(orders.begin(), orders.end(), [&](const Flags::Order& o) { return o.info.descriptor == *kingdom; });
            if (mine != orders.end()) order = &*mine;
        }
    }
    if (!order) return 0.0f;
    const float cappedLevel = static_cast<float>(std::min(level, maxLevel));
    const float heroes = static_cast<float>(std::min(CountHeroes(order->heroes) + 1, 20));
    // Prize 360, level 10 capped to 7 and two heroes on the order give 360 / (12 x 3) = 10. Level
    // -1 still leaves a divisor of 4, and the + 1 keeps an order without heroes from dividing by
    // 0.
    return order->info.prize / ((cappedLevel + 5.0f) * heroes);
}

const KingdomDescriptor* OwnerKingdom(const xEntity::eEntity* owner, std::string_view source, int line) {
    // The source and line are the caller's, so that a report points at the manager. A null owner
    // answers null without reaching the report.
    return owner ? RequireFatherland(owner, source, line) : nullptr;
}

bool KingdomHasStatue(const KingdomDescriptor* kingdom) {
    const Kingdoms* kingdoms = Kingdoms::Get();
    const Kingdom* found = kingdoms && kingdom ? kingdoms->FindKingdom(*kingdom) : nullptr;
    return found && found->GetExistStatue();
}

float UnknownTask(std::string_view source, const char* taskId) {
    // A null id is printed as empty brackets, because a null pointer must not be appended to a
    // std::string.
    xDebug::Error(source, __LINE__, std::string("Udefined task id [") + (taskId ? taskId : "") + "].");
    return 0.0f;
}

}  // namespace Game::AI::Allure
