#pragma once
// The reward orders held on a unit or a building (entity extender "orderflag"): the attack orders
// of its enemies and the protect orders of its friends, each with the heroes that took it. So far
// the lists as the death of the target reads them: whether any order is held (its prize is paid
// through the orders, not the target's own loot) and the heroes to tell when the target is hurt.
// Placing, withdrawing and paying orders, their markers and their saved form come with the reward
// flags.
#include <vector>

#include "Game/PlayerManagement/KingdomDescriptor.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game::Flags {

struct Order {
    KingdomDescriptor kingdom;
    float prize = 0.0f;
    std::vector<eSoftLink<xEntity::eEntity>> heroes;
};

class OrderFlag : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "orderflag";
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 16; }
    eResource* NewObject(unsigned long) const override { return new OrderFlag; }

    std::vector<Order>& AttackOrders() { return m_attackOrders; }
    std::vector<Order>& ProtectOrders() { return m_protectOrders; }
    const std::vector<Order>& AttackOrders() const { return m_attackOrders; }
    const std::vector<Order>& ProtectOrders() const { return m_protectOrders; }
    bool HasOrders() const { return !m_attackOrders.empty() || !m_protectOrders.empty(); }

private:
    std::vector<Order> m_attackOrders;
    std::vector<Order> m_protectOrders;
};

// The entity's order flag, or null.
OrderFlag* FindOrderFlag(const xEntity::eEntity* entity);

}  // namespace Game::Flags
