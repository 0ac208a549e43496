#pragma once
// One purchase waiting in a seller's queue (EntitySeller.h): which commodity, from which seller,
// for which buyer (none when the player buys through his treasury), who paid and how much, and
// how far its production has come. The seller advances the first order of each queue every
// quant; at a progress of 1 the order's callback delivers the good.
//
// The order keeps what its payer paid and the share the building received, so that a cancelled
// order or a failed delivery pays exactly that back and creates no money.
//
// Saved form (inside the seller's "tradeorder" block):
//     {"callback dda serializing" {"callback name" "RecruitHeroOrderCallback"} {callback {guild 0x0002}}}
//     {progress 0.25} {"payer id" 1} {"order id" "tavern_tavern_0"} {"commodity type" units}
//     {paid "money" 100.0} {"building share" "money" 100.0}
// An order saved without "paid" was paid the commodity's base price.
#include <memory>
#include <string>

#include "Game/Kingdoms/TreasureKeeper.h"
#include "engine/core/SoftLink.h"
#include "engine/core/Tag.h"
#include "engine/dda/Server.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

class Commodity;
class TradeOrderCallback;

class TradeOrder : public xDda::eServer {
public:
    // Looks the commodity up at once in the seller's current price list (null when it has none).
    TradeOrder(eTag commodity, int kind, xEntity::eEntity* seller, xEntity::eEntity* buyer);
    // An order read from a save. A save's entities are read before the kingdoms, inventions and
    // upgrades that decide what a seller offers, so the commodity comes from the seller's whole
    // shop (the order was accepted when it was placed), and no price list is built from a world
    // half read: the order goes on in its first quant as it would have in the saved game.
    struct FromSave {};
    TradeOrder(FromSave, eTag commodity, int kind, xEntity::eEntity* seller, xEntity::eEntity* buyer);
    ~TradeOrder() override;

    string DDA_Name() const override { return "Trade order"; }
    void DDA_Handle() override;

    // One step of production (see the seller's quant).
    virtual void Update();
    // The order was queued or became first: the commodity is looked up when missing and told.
    void Start();
    // The order became the first of its queue.
    void Activate();

    Commodity* GetCommodity() const { return m_commodity; }
    eTag GetCommodityTag() const { return m_tag; }
    int GetKind() const { return m_kind; }
    xEntity::eEntity* GetSeller() const { return m_seller.Get(); }
    xEntity::eEntity* GetBuyer() const { return m_buyer.Get(); }
    float GetProgress() const { return m_progress; }
    void SetProgress(float progress) { m_progress = progress; }
    bool IsComplete() const { return m_progress >= 1.0f; }
    int GetPayerId() const { return m_payerId; }
    void SetPayerId(int id) { m_payerId = id; }
    const std::string& GetOrderId() const { return m_orderId; }
    void SetOrderId(std::string id) { m_orderId = std::move(id); }

    // What the payer paid, and the building's share of it (none for the player's purchases).
    void SetPayment(const TreasureKeeper& paid, const TreasureKeeper& buildingShare);
    bool HasRecordedPayment() const { return m_paymentRecorded; }
    const TreasureKeeper& GetPaid() const { return m_paid; }
    const TreasureKeeper& GetBuildingShare() const { return m_buildingShare; }

    virtual void Save(xIo::xSdl::eWriter& writer) const;
    // Reads the saved fields; a callback class the factory does not hold throws its EClassNotFound.
    virtual void Load(xIo::xSdl::eReader& reader);

protected:
    // One saved key of the order's block (the reader inside it); false for a key not its own.
    virtual bool LoadKey(const std::string& key, xIo::xSdl::eReader& reader);

private:
    Commodity* m_commodity = nullptr;
    eTag m_tag;
    eSoftLink<xEntity::eEntity> m_seller;
    eSoftLink<xEntity::eEntity> m_buyer;
    float m_progress = 0.0f;
    int m_payerId = -1;
    std::string m_orderId;
    int m_kind = 0;
    TreasureKeeper m_paid;
    TreasureKeeper m_buildingShare;
    bool m_paymentRecorded = false;
};

// Every order in a seller's queue: an order that owns the callback delivering its good.
class TradeOrderWithCallback : public TradeOrder {
public:
    using TradeOrder::TradeOrder;
    ~TradeOrderWithCallback() override;

    string DDA_Name() const override { return "Trade order with callback"; }
    // The base's step; at completion the callback delivers (an order without commodity never does).
    void Update() override;

    // Keeps a copy of the callback (null: none).
    void SetCallback(const TradeOrderCallback* callback);
    void SetCallback(std::unique_ptr<TradeOrderCallback> callback);
    TradeOrderCallback* GetCallback() const { return m_callback.get(); }
    // The callback ran and delivered nothing.
    bool DeliveryFailed() const { return m_deliveryFailed; }

    void Save(xIo::xSdl::eWriter& writer) const override;

protected:
    bool LoadKey(const std::string& key, xIo::xSdl::eReader& reader) override;

private:
    std::unique_ptr<TradeOrderCallback> m_callback;
    bool m_deliveryFailed = false;
};

}  // namespace Game::Trading
