#pragma once
// A flag that is an entity of its own, planted at a position with one order (explore and fear
// flags). The order is the flag's whatever kingdom holds it: a second kingdom placing an order
// pays in full and replaces the first one's, whose money is lost with it.
//
// Saved form inside the extender's block: {order {info ...} {heroes ...}}.
#include "Game/Flags/Flag.h"
#include "engine/entity/Extender.h"

namespace Game::Flags {

class PlantedFlag : public Flag, public xEntity::eExtender {
public:
    FlagKind Kind(const Kingdom&) const override { return m_kind; }
    xEntity::eEntity* Owner() const override { return xEntity::eExtender::Owner(); }
    float GetPrize(const Kingdom& kingdom) const override;
    bool PlaceOrder(Kingdom& kingdom, const OrderInfo& info, bool& isNew) override;
    // The base step, then, when the order is the kingdom's, its marker goes and the flag withdraws.
    void RemoveOrder(const Kingdom& kingdom) override;
    Utility::EntitySmartVector* Heroes(const Kingdom& kingdom) override;
    Order* GetOrder(const Kingdom& kingdom) override;
    const Order* GetOrder(const Kingdom& kingdom) const override;

    const Order& TheOrder() const { return m_order; }
    Order& TheOrder() { return m_order; }
    // Sends 7000390 {order's kingdom, flag entity}, then the gone event, then deletes the entity.
    void Withdraw();

    void OnNotify(xEntity::eNotify& notify) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    void DDA_Handle() override {}

protected:
    PlantedFlag(FlagKind kind, int attachedEvent, int goneEvent) : m_kind(kind), m_attachedEvent(attachedEvent), m_goneEvent(goneEvent) {}
    // The flag's own extra keys after the order.
    virtual void StoreMore(xIo::xSdl::eWriter&) const {}
    virtual bool LoadMore(xIo::xSdl::eReaderIterator&) { return false; }

    Order m_order;
    bool m_withdrawn = false;

private:
    bool Holds(const Kingdom& kingdom) const;

    FlagKind m_kind;
    int m_attachedEvent;
    int m_goneEvent;
};

}  // namespace Game::Flags
