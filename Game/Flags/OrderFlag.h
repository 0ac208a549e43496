#pragma once
// The reward orders held on a unit or a building (entity extender "orderflag"): the attack orders
// of kingdoms that are enemies of its fatherland and the protect orders of the others, at most
// one per kingdom. Attack prizes go to the enemy heroes around the target when it dies; protect
// prizes are paid day by day (prize / days left) to the friends around it, and in full when a
// protected caravan delivers its duty.
//
// Saved form: {attackorders {attackorder ...} ...} {protectorders {protectorder ...} ...}. A list
// read with a second order of one kingdom is an error of its file (xIo::xSdl::EFormat), found
// before the running scene closes when the file is a save (CheckSavedBlock).
#include <vector>

#include "Game/Flags/Flag.h"
#include "Game/Flags/FlagEvents.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game::Flags {

class OrderFlag : public Flag, public xEntity::eExtender {
public:
    static constexpr const char* NAME = "orderflag";
    static constexpr std::size_t ORDERS_RESERVE = 4;

    OrderFlag();

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 16; }
    eResource* NewObject(unsigned long) const override { return new OrderFlag; }
    void OnNotify(xEntity::eNotify& notify) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    // The check of a saved block before it is loaded (xScene::RegisterEntityBlockCheck): the reader
    // inside the block; fails where a load would.
    static void CheckSavedBlock(xIo::xSdl::eReader& reader);
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    void DDA_Handle() override {}

    FlagKind Kind(const Kingdom& kingdom) const override;
    xEntity::eEntity* Owner() const override { return xEntity::eExtender::Owner(); }
    float GetPrize(const Kingdom& kingdom) const override;
    bool PlaceOrder(Kingdom& kingdom, const OrderInfo& info, bool& isNew) override;
    void RemoveOrder(const Kingdom& kingdom) override;
    Utility::EntitySmartVector* Heroes(const Kingdom& kingdom) override;
    Order* GetOrder(const Kingdom& kingdom) override;
    const Order* GetOrder(const Kingdom& kingdom) const override;
    void OnNewDay(int day) override;

    // Rebuilds the target's markers from the orders.
    void RebuildView();
    void Refresh() { RebuildView(); }
    // Pays every protect order in full to the takers around the target and ends it.
    void PayOutProtectOrders();
    void SettleOrders() { PayOutProtectOrders(); }

    std::vector<Order>& AttackOrders() { return m_attackOrders; }
    std::vector<Order>& ProtectOrders() { return m_protectOrders; }
    const std::vector<Order>& AttackOrders() const { return m_attackOrders; }
    const std::vector<Order>& ProtectOrders() const { return m_protectOrders; }
    bool HasOrders() const { return !m_attackOrders.empty() || !m_protectOrders.empty(); }

private:
    // The kingdom's list (attack for an enemy, protect otherwise) and its marker kind; null without
    // a relation to the target.
    std::vector<Order>* ListOf(const KingdomDescriptor& kingdom, FlagKind& kind);
    void PayOutOnDeath();
    void OnFatherlandChanged(const KingdomDescriptor& oldKingdom, const KingdomDescriptor& newKingdom);
    // Erases the order at the index of the list with its marker, sends 7000390 and, when no order
    // is left, 7000384.
    void EndOrder(std::vector<Order>& list, std::size_t index, FlagKind kind);
    // The relation of the paying kingdom to the target; reported when the target lacks a fatherland.
    bool PayingRelation(const Order& order, int& relation) const;

    std::vector<Order> m_attackOrders;
    std::vector<Order> m_protectOrders;
};

// The entity's order flag, or null.
OrderFlag* FindOrderFlag(const xEntity::eEntity* entity);

}  // namespace Game::Flags
