#pragma once
// One production request: a hero recruited, an invention researched or a temporary action bought
// at a building through its queue. The request places its trade order with the building's seller
// when it is made and then only mirrors it: it is finished when the seller holds the order no more
// (a temporary action: and the building's action has run out). A failed placement writes
// "Can't buy <tag>" and leaves a request that is finished at once.
//
// Saved form (inside the manager's {order 0x0004 ...} block):
//     {type "recruit"} {started true} {seller 0x0004} {commodity_type "units"}
//     {commodity_id "hero_warrior"} {purse 3} {trade_order "tavern_units_0"} {uid "..."}
#include <cstdint>
#include <string>

#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/Tag.h"

namespace Game::Trading {
class Commodity;
class EntitySeller;
}  // namespace Game::Trading

namespace xEntity {
class eEntity;
}

namespace Game {

class ProductionOrderRequest : public Utility::ISDLSerialized {
public:
    enum Type { RECRUIT = 0, INVENT = 1, TMPACTION = 2, NO_TYPE = -1 };
    static constexpr int NO_SELLER = -1;
    static constexpr int32_t NO_PURSE = -1;

    // A loaded request's start: nothing placed.
    ProductionOrderRequest() = default;
    // Places the trade order at once, paid from the purse.
    ProductionOrderRequest(int type, int kind, const eTag& commodity, int sellerId, int32_t purseId, std::string uid);

    // "recruit", "invent", "tmpaction"; null outside the table, and back (-1 for another name).
    static const char* TypeName(int type);
    static int TypeFromName(std::string_view name);

    bool IsFinished() const;
    float GetProgress() const;
    // Cancels the trade order (price back to the purse) unless the request is finished.
    void Cancel();
    // The money of the commodity's price for the seller's kingdom; -1 when something is missing.
    float GetPrice() const;
    std::string GetHeroTypeName() const;
    std::string GetInventionName() const;

    void Start() { m_started = true; }
    bool IsStarted() const { return m_started; }
    int GetSellerId() const { return m_seller; }
    int GetType() const { return m_type; }
    int GetCommodityKind() const { return m_kind; }
    int32_t GetPurseId() const { return m_purse; }
    const eTag& GetCommodityTag() const { return m_commodity; }
    const std::string& GetUid() const { return m_uid; }
    const std::string& GetTradeOrder() const { return m_tradeOrder; }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

private:
    xEntity::eEntity* Seller() const;
    Trading::EntitySeller* SellerExtender() const;
    // The commodity behind a name query, with the console line of what is missing (line numbers of
    // the hero and the invention query).
    const Trading::Commodity* NamedCommodity(int entityLine) const;
    // The commodity the request names: a recruit's in the seller's shop; an invention's or an
    // action's among what the seller offers, else in its shop.
    const Trading::Commodity* RequestedCommodity(Trading::EntitySeller& extender) const;

    int m_type = RECRUIT;
    bool m_started = false;
    std::string m_uid;
    int m_seller = NO_SELLER;
    int m_kind = 0;
    int32_t m_purse = 0;
    eTag m_commodity;
    std::string m_tradeOrder;
};

}  // namespace Game
