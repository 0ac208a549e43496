/*
 * Connects a hero with the flagged entities that carry an attack or protect order of its kingdom.
 * One entry point goes from a known entity to its order, the other goes through the observer's
 * list and gathers entities. Both end in the same lookup by kingdom, so an entity gathered here
 * also yields its order when asked for singly, as long as the order stands.
 */
#include "Game/AI/Tasks/Quest/QuestOrders.h"

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Flags/FlagsObserver.h"
#include "Game/Flags/Order.h"
#include "Game/Flags/OrderFlag.h"
#include "Game/Nationality/RequireFatherland.h"
#include "Game/Units/Unit.h"

namespace Game::AI {

namespace {

constexpr const char* kQuestOrdersSource = "ai/task/quest/QuestOrders";

// Kingdoms are matched by name and the first match wins. The pointer leads into the vector, so it
// must not be kept across a change of the orders.
Flags::Order* FindKingdomOrder(std::vector<Flags::Order>& orders, const KingdomDescriptor& kingdom) {
    for (Flags::Order& order : orders)
        if (order.info.descriptor.GetName() == kingdom.GetName()) return &order;
    return nullptr;
}

std::vector<Flags::Order>& OrdersOf(Flags::OrderFlag& flag, QuestOrderKind kind) {
    return kind == QuestOrderKind::Attack ? flag.AttackOrders() : flag.ProtectOrders();
}

}  // namespace

Flags::Order* FindQuestOrder(const xEntity::eEntity* target, const xEntity::eEntity* owner, QuestOrderKind kind) {
    Flags::OrderFlag* flag = Flags::FindOrderFlag(target);
    if (!flag) return nullptr;
    const KingdomDescriptor* fatherland = RequireFatherland(owner, kQuestOrdersSource, __LINE__);
    return fatherland ? FindKingdomOrder(OrdersOf(*flag, kind), *fatherland) : nullptr;
}

void CollectQuestCandidates(const xEntity::eEntity* owner, QuestOrderKind kind, std::vector<xEntity::eEntity*>& candidates,
                            const char* source) {
    const Flags::FlagsObserver* observer = Flags::FlagsObserver::Get();
    const KingdomDescriptor* fatherland = RequireFatherland(owner, source, __LINE__);
    if (!observer || !fatherland) return;
    for (xEntity::eEntity* entity : observer->OrderFlags()) {
        if (!entity || entity == owner) continue;
        // An entity that is no unit skips this test and stays eligible.
        if (const Unit* unit = Unit::FromEntity(entity); unit && !unit->CanInteract()) continue;
        auto* flag = FindExtenderOrReport<Flags::OrderFlag>(entity, source, __LINE__,
                                                            "Cannot find 'OrderFlag' extender. Check extender 'FlagsObserver' for errors");
        if (flag && FindKingdomOrder(OrdersOf(*flag, kind), *fatherland)) candidates.push_back(entity);
    }
}

}  // namespace Game::AI
