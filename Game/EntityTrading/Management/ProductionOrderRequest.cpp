/*
 * Ties a queued request to the trade order that does its work in the seller. The constructor
 * places the order and keeps only its id; progress, completion and cancelling are then answered by
 * looking that id up in the seller again, so no pointer to the seller or the order is held between
 * calls. Temporary actions have a second stage, in which the order is gone but the action still
 * runs in the building's holder. Price and names come from the commodity, found through the seller
 * or its shop. Save and Load carry the fields, including the order id, over a saved game.
 */
#include "Game/EntityTrading/Management/ProductionOrderRequest.h"
#include "Game/EntityTrading/Management/ProductionEntity.h"

#include <array>
#include <cmath>

#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/TemporaryActionHolder.h"
#include "Game/EntityTrading/BuyTemporaryActionOrderCallback.h"
#include "Game/EntityTrading/Commodities/CommodityInvention.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/Commodities/CommodityUnit.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/InventionOrderCallback.h"
#include "Game/EntityTrading/KeyedBlocks.h"
#include "Game/EntityTrading/RecruitHeroOrderCallback.h"
#include "Game/EntityTrading/Shop.h"
#include "Game/EntityTrading/TradeOrder.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Nationality/EntityKingdom.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/ObjectId.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

constexpr const char* REQUEST_SOURCE = "EntityTrading/Management/ProductionOrderRequest";
// Indexed by request type and written to saves as text: changing the order here changes what each
// type means, and renaming an entry makes older saves unreadable for that type.
constexpr std::array<const char*, 3> REQUEST_TYPE_NAMES = {"recruit", "invent", "tmpaction"};

// A saved seller id: validated like every entity id, none when it names no object.
int ReadRequestSeller(xIo::xSdl::eReader& reader) {
    eEntityObjectId id;
    return Utility::ReadObjectId(reader, id) ? static_cast<int>(id.Value()) : ProductionOrderRequest::NO_SELLER;
}

void RequestError(int line, const std::string& text) {
    xConsole::eWriter(xConsole::MODE_ERROR) << REQUEST_SOURCE << " " << line << text << xConsole::endl;
}

}  // namespace

// Null for a type outside the table: 1 gives "invent", while 3 gives null, which Save writes as
// empty text.
const char* ProductionOrderRequest::TypeName(int type) {
    return type >= 0 && type < static_cast<int>(REQUEST_TYPE_NAMES.size()) ? REQUEST_TYPE_NAMES[static_cast<size_t>(type)] : nullptr;
}

int ProductionOrderRequest::TypeFromName(std::string_view name) {
    for (size_t i = 0; i < REQUEST_TYPE_NAMES.size(); ++i)
        if (name == REQUEST_TYPE_NAMES[i]) return static_cast<int>(i);
    return NO_TYPE;
}

// Placing the order is part of construction, so a request must not be built just to look at it. If
// the seller or its extender is missing, or placing throws, the request still exists but with an
// empty order id, which IsFinished does not take for a running order. Load works on a
// default-built request and so places no second order.
ProductionOrderRequest::ProductionOrderRequest(int type, int kind, const eTag& commodity, int sellerId, int32_t purseId, std::string uid)
    : m_type(type), m_uid(std::move(uid)), m_seller(sellerId), m_kind(kind), m_purse(purseId), m_commodity(commodity) {
    xEntity::eEntity* seller = Seller();
    Trading::EntitySeller* extender = SellerExtender();
    if (!seller || !extender) return;
    try {
        TreasureKeeper* purse = TreasureKeeper::FindById(static_cast<uint32_t>(purseId));
        if (!purse) throw Trading::EntitySeller::ECanNotBuy(commodity);
        // The callback class is what differs between the three types; each is given the seller as
        // the building concerned.
        if (type == RECRUIT) m_tradeOrder = extender->MakeTradeOrder(commodity, kind, *purse, Trading::RecruitHeroOrderCallback(seller), nullptr);
        else if (type == INVENT) m_tradeOrder = extender->MakeTradeOrder(commodity, kind, *purse, Trading::InventionOrderCallback(seller), nullptr);
        else if (type == TMPACTION)
            m_tradeOrder = extender->MakeTradeOrder(commodity, kind, *purse, Trading::BuyTemporaryActionOrderCallback(seller), nullptr);
    } catch (const std::exception&) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Can't buy " << commodity.str() << xConsole::endl;
    }
}

xEntity::eEntity* ProductionOrderRequest::Seller() const { return ProductionEntityOfId(m_seller); }

Trading::EntitySeller* ProductionOrderRequest::SellerExtender() const { return Trading::GetEntitySeller(Seller()); }

// A request without a seller extender counts as finished, so Quant can retire it and it does not
// block the queue. An order the seller still knows means unfinished. Once the order is gone,
// recruitment and research are done, but a temporary action lasts until the holder has no action
// left.
bool ProductionOrderRequest::IsFinished() const {
    const Trading::EntitySeller* extender = SellerExtender();
    if (!extender) return true;
    if (!m_tradeOrder.empty() && extender->FindTradeOrder(m_tradeOrder, m_kind)) return false;
    if (m_type != TMPACTION) return true;
    const TemporaryActionHolder* holder = TemporaryActionHolder::FromEntity(Seller());
    return !(holder && holder->GetAction());
}

// Progress is in percent. A temporary action is measured by its running time, not by its order: 15
// elapsed of 60 gives 25, and it stays 0 until the holder has an action.
float ProductionOrderRequest::GetProgress() const {
    if (m_type == TMPACTION) {
        const TemporaryActionHolder* holder = TemporaryActionHolder::FromEntity(Seller());
        const auto* action = holder ? holder->GetAction() : nullptr;
        // The lower bound on life_t keeps a zero duration out of the division.
        if (action && !(action->life_t < 0.00001f)) return action->elapsed_t / action->life_t * 100.0f;
        return 0.0f;
    }
    const Trading::EntitySeller* extender = SellerExtender();
    // The order reports a fraction, so 0.4 becomes 40. When it can no longer be found, a started
    // request shows 100 and one that never started shows 0.
    if (const Trading::TradeOrderWithCallback* order = extender && !m_tradeOrder.empty() ? extender->FindTradeOrder(m_tradeOrder, m_kind) : nullptr)
        return order->GetProgress() * 100.0f;
    return m_started ? 100.0f : 0.0f;
}

void ProductionOrderRequest::Cancel() {
    if (IsFinished()) return;
    if (Trading::EntitySeller* extender = SellerExtender()) extender->CancelTradeOrder(m_tradeOrder, m_kind);
}

// Gives -1 when the price cannot be determined, so callers must tell that from a real price.
// GetPrice fills a temporary TreasureKeeper for the seller's kingdom, and only its entry 0 is
// returned.
float ProductionOrderRequest::GetPrice() const {
    Trading::EntitySeller* extender = SellerExtender();
    if (!extender) return -1.0f;
    const Trading::Commodity* commodity = m_type == RECRUIT || m_type == INVENT || m_type == TMPACTION ? RequestedCommodity(*extender) : nullptr;
    if (!commodity) return -1.0f;
    TreasureKeeper price;
    commodity->GetPrice(price, GetEntityKingdom(Seller()), nullptr);
    return price.Get(0);
}

// Recruitment asks the shop alone; the other types ask the seller's current offers first and fall
// back to the shop. The result is null when neither has the commodity.
const Trading::Commodity* ProductionOrderRequest::RequestedCommodity(Trading::EntitySeller& extender) const {
    const Trading::Shop* shop = extender.GetShop();
    if (m_type == RECRUIT) return shop ? shop->FindCommodity(m_kind, m_commodity) : nullptr;
    // An invention under research is no longer offered (the seller lists only what may be bought
    // now); its request still names it, so the shop answers for it.
    if (const Trading::Commodity* offered = extender.FindCommodity(m_commodity, m_kind)) return offered;
    return shop ? shop->FindCommodity(m_kind, m_commodity) : nullptr;
}

// Finds the commodity as GetPrice does, but writes an error for each way it can fail. The number
// passed in is printed with the message, raised by 7 or 14 for the later failures: 192 gives 192,
// 199 or 206, which tells the three cases apart.
const Trading::Commodity* ProductionOrderRequest::NamedCommodity(int entityLine) const {
    const xEntity::eEntity* seller = Seller();
    const std::string id = std::to_string(m_seller);
    if (!seller) {
        RequestError(entityLine, ". Can not find entity " + id);
        return nullptr;
    }
    Trading::EntitySeller* extender = Trading::GetEntitySeller(seller);
    if (!extender) {
        RequestError(entityLine + 7, ". Can not find seller extender in entity " + id);
        return nullptr;
    }
    const Trading::Commodity* commodity = RequestedCommodity(*extender);
    if (!commodity) {
        const char* kind = Trading::CommodityTypeName(m_kind);
        RequestError(entityLine + 14, ". Can not find commodity " + m_commodity.str() + " with commodity type " + (kind ? kind : "") +
                                          " in entity " + id);
    }
    return commodity;
}

// Empty for other request types, without an error being written; a recruitment whose commodity is
// missing also gives an empty name, but NamedCommodity reports it.
std::string ProductionOrderRequest::GetHeroTypeName() const {
    if (m_type != RECRUIT) return {};
    const auto* unit = Trading::CommodityUnit::Cast(NamedCommodity(192));
    return unit ? unit->GetEntityType().Text() : std::string();
}

std::string ProductionOrderRequest::GetInventionName() const {
    if (m_type != INVENT) return {};
    const auto* invention = Trading::CommodityInvention::Cast(NamedCommodity(222));
    return invention ? invention->GetInvention().str() : std::string();
}

void ProductionOrderRequest::Save(xIo::xSdl::eWriter& writer) const {
    const char* type = TypeName(m_type);
    const char* kind = Trading::CommodityTypeName(m_kind);
    writer["type"] << (type ? type : "") << xIo::xSdl::endl;
    writer["started"] << m_started << xIo::xSdl::endl;
    // Written as a 16-bit hex id, the form ReadRequestSeller reads back as an object id.
    writer["seller"] << xIo::xSdl::hex << static_cast<unsigned short>(m_seller) << xIo::xSdl::endl;
    writer["commodity_type"] << (kind ? kind : "") << xIo::xSdl::endl;
    writer["commodity_id"] << m_commodity.str() << xIo::xSdl::endl;
    writer["purse"] << m_purse << xIo::xSdl::endl;
    // Only the id of the order is saved; after loading, IsFinished and GetProgress use it to find
    // the order in the seller again.
    writer["trade_order"] << m_tradeOrder << xIo::xSdl::endl;
    writer["uid"] << m_uid << xIo::xSdl::endl;
}

// Keys may come in whatever order. An unknown key is skipped, and a missing one leaves the field
// as it was. An unknown type name becomes NO_TYPE.
void ProductionOrderRequest::Load(xIo::xSdl::eReader& reader) {
    Trading::ForEachKeyedBlock(reader, [&](const std::string& key) {
        if (key == "type") m_type = TypeFromName(reader.GetString());
        else if (key == "started") reader >> m_started;
        else if (key == "seller") m_seller = ReadRequestSeller(reader);
        else if (key == "commodity_type") m_kind = Trading::CommodityTypeFromName(reader.GetString());
        else if (key == "commodity_id") m_commodity = eTag(reader.GetString());
        else if (key == "purse") reader >> m_purse;
        else if (key == "trade_order") m_tradeOrder = reader.GetString();
        else if (key == "uid") m_uid = reader.GetString();
    });
}

}  // namespace Game
