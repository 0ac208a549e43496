#pragma once
// What makes a building a seller (entity extender "entity_seller"): the one road by which
// anything is bought. It shows the goods of its shop (the shop named after its entity, Shops.h)
// filtered to what is available here, takes the payment, queues the order, advances the first
// order of each queue every quant and completes it through the order's callback.
//
// Fifteen queues, one per kind, but inventions share the units' queue 0 (a guild researches or
// recruits, one at a time); queue 3 stays empty. The price lists are views of the shop's lists,
// rebuilt at most once a quant (stale bits), or at once after a cancel or a new guild member.
//
// Placing an order (MakeTradeOrder) checks the building before anything is paid: a hero buying
// for himself needs the building's cash machine and its first account, which receives the base
// price. The order records what was paid and the building's share; cancelling it, or a delivery
// that fails, gives the payer exactly that back and takes the share back from the building's
// account (as far as it still holds it; a shortfall is reported).
//
// Saved form, always written:
//     {orderindex 2}
//     {tradeorder "hero_warrior" "units" 0xffff <the order's block>} ...   (queue by queue)
//     {productedcommodities "hero_warrior" 2} ...
// A "shopid" key and "allowedcommodity" blocks of older saves are passed over; an order of an
// unknown kind or callback class is refused with a console error and the rest loads. A loaded
// order takes its commodity from the shop as a whole (TradeOrder::FromSave).
#include <array>
#include <bitset>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Game/EntityTrading/TradeOrder.h"
#include "Game/EntityTrading/TradeOrderCallback.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "engine/core/Eventable.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game {
class KingdomDescriptor;
class TreasureKeeper;
}  // namespace Game

namespace Game::Trading {

class Commodity;
class Shop;

class EntitySeller : public xEntity::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "entity_seller";
    static constexpr unsigned NC_GUILD_MEMBER_ADDED = 91;
    static constexpr int EV_SELLER_ATTACHED = 7000423;
    static constexpr int EV_ORDER_PLACED = 7000427;
    static constexpr int EV_ORDER_COMPLETED = 7000429;

    class ECommodityError : public std::runtime_error {
    public:
        ECommodityError(const std::string& message, eTag tag) : std::runtime_error(message), m_tag(tag) {}
        eTag Tag() const { return m_tag; }

    private:
        eTag m_tag;
    };
    class ECommodityNotFound : public ECommodityError {
    public:
        explicit ECommodityNotFound(eTag tag) : ECommodityError("Entity seller error. Can't find commodity " + tag.str(), tag) {}
    };
    class ECanNotBuy : public ECommodityError {
    public:
        explicit ECanNotBuy(eTag tag) : ECommodityError("Entity seller error. Can't buy commodity " + tag.str(), tag) {}
    };

    using SellerPriceList = std::vector<Commodity*>;
    using Queue = std::deque<std::unique_ptr<TradeOrderWithCallback>>;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 16; }
    eResource* NewObject(unsigned long) const override { return new EntitySeller; }

    EntitySeller();
    ~EntitySeller() override;

    // The queue an order of the kind waits in.
    static int QueueOfKind(int kind) { return kind == CT_INVENTION ? CT_UNIT : kind; }

    // Places an order: checks, pays, queues; answers the new order's id. Throws ECommodityNotFound,
    // ECanNotBuy, TreasureKeeper::ENotEnoughTreasures or std::runtime_error (an incomplete building),
    // in each case before anything was paid.
    std::string MakeTradeOrder(eTag commodity, int kind, TreasureKeeper& payer, const TradeOrderCallback* callback,
                               xEntity::eEntity* buyer);
    template <class Callback>
        requires std::is_base_of_v<TradeOrderCallback, Callback>
    std::string MakeTradeOrder(eTag commodity, int kind, TreasureKeeper& payer, const Callback& callback, xEntity::eEntity* buyer) {
        return MakeTradeOrder(commodity, kind, payer, static_cast<const TradeOrderCallback*>(&callback), buyer);
    }
    bool CanSell(eTag commodity, int kind, const TreasureKeeper& payer);
    Commodity* FindCommodity(eTag commodity, int kind);
    // The seller's list of the kind, rebuilt first when stale; an empty one for no kind.
    const SellerPriceList& GetPriceList(int kind);
    void RebuildPriceList(int kind);
    static bool HasCommodities(const xEntity::eEntity* entity, int kind);
    void CancelTradeOrder(const std::string& orderId, int kind);
    TradeOrderWithCallback* FindTradeOrder(const std::string& orderId, int kind) const;
    int CountQueuedOrders(eTag commodity, int kind) const;
    const Queue& GetQueue(int queue) const { return m_queues[static_cast<size_t>(queue)]; }
    int GetOrderedCount(eTag commodity) const;
    int GetOrderCounter() const { return m_orderCounter; }

    Shop* GetShop() const;
    std::string GetShopId() const;

    void OnNotify(xEntity::eNotify& notify) override;
    // The editor's functions: "Enum commodities" (the shop's goods by kind), "Enum allowed
    // commodities" of a "Commodity type" and "Enum all allowed commodities" (the seller's lists).
    void DDA_Handle() override;
    void HandleEvent(const eEvent&) override {}
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    void Quant();
    void OnSpawn();
    void SetAllStale() { m_stale.set(); }
    // The kingdom of the seller's entity (empty without nationality).
    KingdomDescriptor SellerKingdom() const;
    // Gives the order's payer what it paid and takes the building's share back; with the payer gone
    // nothing moves and the console says so.
    void Refund(const TradeOrder& order);
    void LoadOrder(xIo::xSdl::eReader& reader);
    void SendOrderEvent(int id, const std::string& tag, int kind);
    void EnumCommodities() const;
    // The editor's "Test temporary actions": orders the first temporary action of the seller's
    // list, paid by no one, for the owning building; nothing when the list is empty.
    void TestTemporaryActions();
    void EnumAllowedCommodities(int kind);

    std::array<Queue, CT_COUNT> m_queues;
    int m_orderCounter = 0;
    std::map<eTag, int> m_ordered;
    std::array<SellerPriceList, CT_COUNT> m_lists;
    std::bitset<CT_COUNT> m_stale;
};

// The entity's seller, or null.
EntitySeller* GetEntitySeller(const xEntity::eEntity* entity);

}  // namespace Game::Trading
