/*
 * Carries a purchase from its queue to delivery: each Update adds one quant's share of the
 * production time to the progress, and once that reaches 1 the callback hands over the good. The
 * commodity pointer is a cache of what tag and kind name; the constructors, Start and Update fill
 * it, and it may be null in between. Seller and buyer are soft links, read again at each use.
 * Loading goes key by key, the derived class taking its callback block and passing other keys to
 * the base.
 */
#include "Game/EntityTrading/TradeOrder.h"

#include <cmath>

#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/KeyedBlocks.h"
#include "Game/EntityTrading/Shop.h"
#include "Game/EntityTrading/TradeOrderCallback.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/QuantClock.h"
#include "engine/dda/Exchange.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

namespace {

// A production time this close to 0 counts as instant, which also keeps Update from dividing by 0.
constexpr float INSTANT = 0.00001f;

// Writes a block such as {paid "money" 100.0}. A kind that is not enabled leaves no line, so
// LoadKeeper does not enable it either.
void SaveKeeper(xIo::xSdl::eWriter& writer, const char* key, const TreasureKeeper& keeper) {
    writer.begb(key);
    for (int kind = 0; kind < TreasureKeeper::KIND_COUNT; ++kind)
        if (keeper.IsEnabled(kind)) writer << TreasureKeeper::KindName(kind) << keeper.Get(kind) << xIo::xSdl::endl;
    writer.endbl();
}

// Pairs of a kind name and a finite amount of 0 or more, enabled as read.
TreasureKeeper LoadKeeper(xIo::xSdl::eReader& reader) {
    TreasureKeeper keeper;
    while (!reader.End()) {
        const std::string name = reader.GetString();
        // The amount is read before the kind is checked, so a pair of an unknown kind is used up
        // whole and the next read starts at a name again.
        const float amount = Utility::ReadFiniteFloat(reader, name.c_str());
        const int kind = TreasureKeeper::KindByName(name);
        if (kind == TreasureKeeper::NO_KIND) continue;
        if (amount < 0.0f) reader.Fail("a paid amount below 0");
        keeper.SetEnabled(kind, true);
        keeper.SetAmount(kind, amount);
    }
    return keeper;
}

}  // namespace

TradeOrder::TradeOrder(eTag commodity, int kind, xEntity::eEntity* seller, xEntity::eEntity* buyer)
    : m_tag(commodity), m_kind(kind) {
    m_seller = seller;
    m_buyer = buyer;
    // Without an extender, or when the seller does not offer the commodity, the pointer stays
    // null; Start and Update look again.
    if (EntitySeller* extender = GetEntitySeller(seller)) m_commodity = extender->FindCommodity(commodity, kind);
}

TradeOrder::TradeOrder(FromSave, eTag commodity, int kind, xEntity::eEntity* seller, xEntity::eEntity* buyer)
    : m_tag(commodity), m_kind(kind) {
    m_seller = seller;
    m_buyer = buyer;
    const EntitySeller* extender = GetEntitySeller(seller);
    // The shop takes the kind first and the tag second, the other way round from
    // EntitySeller::FindCommodity.
    if (const Shop* shop = extender ? extender->GetShop() : nullptr) m_commodity = shop->FindCommodity(kind, commodity);
}

TradeOrder::~TradeOrder() = default;

void TradeOrder::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    xDda::Exchange("Progress", m_progress);
    xDda::Exchange("Payer ID", m_payerId);
    xDda::Exchange("Order id", m_orderId);
    DDACommodityTypeParam(m_kind);
}

void TradeOrder::Update() {
    if (m_commodity) {
        const float time = m_commodity->GetProductionTime();
        // With a production time of 20 and a quant of 0.1 each step adds 0.005, so about 200
        // quants complete the order. The last step may pass 1, which is why IsComplete tests for 1
        // or more.
        if (std::fabs(time) <= INSTANT) m_progress = 1.0f;
        else m_progress += eQuantImpl::delta / time;
        m_commodity->OnOrderProgress(m_buyer.Get(), m_progress);
        return;
    }
    // A loaded order whose commodity the seller does not offer now: the shop's full list has it.
    const EntitySeller* seller = GetEntitySeller(m_seller.Get());
    const Shop* shop = seller ? seller->GetShop() : nullptr;
    // This quant only finds the commodity; progress moves from the next Update on. While the shop
    // has none, the order stands still and the search is repeated.
    m_commodity = shop ? shop->FindCommodity(m_kind, m_tag) : nullptr;
}

// Searches the seller's current offer, where Update searches the whole shop. A commodity found
// earlier is kept, and with none nobody is told.
void TradeOrder::Start() {
    if (!m_commodity) {
        if (EntitySeller* seller = GetEntitySeller(m_seller.Get())) m_commodity = seller->FindCommodity(m_tag, m_kind);
    }
    if (m_commodity) m_commodity->OnOrderStarted(m_buyer.Get(), m_seller.Get());
}

void TradeOrder::Activate() {
    if (m_commodity) m_commodity->OnOrderActivated(m_buyer.Get(), m_seller.Get());
}

void TradeOrder::SetPayment(const TreasureKeeper& paid, const TreasureKeeper& buildingShare) {
    m_paid = paid;
    m_buildingShare = buildingShare;
    // Set even when both amounts are 0, so that a purchase that cost nothing differs from one
    // whose payment was never recorded.
    m_paymentRecorded = true;
}

void TradeOrder::Save(xIo::xSdl::eWriter& writer) const {
    writer["progress"] << m_progress << xIo::xSdl::endl;
    writer["payer id"] << m_payerId << xIo::xSdl::endl;
    writer["order id"] << m_orderId << xIo::xSdl::endl;
    const char* kind = CommodityTypeName(m_kind);
    writer["commodity type"] << (kind ? kind : "") << xIo::xSdl::endl;
    // With no recorded payment neither block is written, so the loaded order reports none as well.
    if (!m_paymentRecorded) return;
    SaveKeeper(writer, "paid", m_paid);
    SaveKeeper(writer, "building share", m_buildingShare);
}

bool TradeOrder::LoadKey(const std::string& key, xIo::xSdl::eReader& reader) {
    if (key == "progress") {
        m_progress = Utility::ReadFiniteFloat(reader, "progress");
    } else if (key == "payer id") {
        reader >> m_payerId;
    } else if (key == "order id") {
        reader >> m_orderId;
    } else if (key == "commodity type") {
        const int kind = CommodityTypeFromName(reader.GetString());
        if (kind == CT_NONE) reader.Fail("an order of no commodity kind");
        m_kind = kind;
    } else if (key == "paid") {
        m_paid = LoadKeeper(reader);
        // Only the "paid" block sets the flag; a building share alone leaves the payment
        // unrecorded.
        m_paymentRecorded = true;
    } else if (key == "building share") {
        m_buildingShare = LoadKeeper(reader);
    } else {
        return false;
    }
    return true;
}

// LoadKey is virtual, so this one loop also reads the derived class's callback block. Its false
// for an unknown key is not looked at here.
void TradeOrder::Load(xIo::xSdl::eReader& reader) {
    ForEachKeyedBlock(reader, [&](const std::string& key) { LoadKey(key, reader); });
}

// --- with a callback -------------------------------------------------------------------------------

TradeOrderWithCallback::~TradeOrderWithCallback() = default;

void TradeOrderWithCallback::Update() {
    TradeOrder::Update();
    if (!IsComplete() || !m_callback || !GetCommodity()) return;
    // Process runs at each Update that finds the order complete, so the owner of the queue has to
    // take the order out after this step, or the good is delivered again.
    m_deliveryFailed = !m_callback->Process(GetCommodity());
}

void TradeOrderWithCallback::SetCallback(const TradeOrderCallback* callback) {
    m_callback = callback ? callback->Clone() : nullptr;
}

void TradeOrderWithCallback::SetCallback(std::unique_ptr<TradeOrderCallback> callback) { m_callback = std::move(callback); }

void TradeOrderWithCallback::Save(xIo::xSdl::eWriter& writer) const {
    writer.begb("callback dda serializing");
    // The name goes before the block because LoadKey creates the callback from the name and needs
    // that object to read the block into.
    writer["callback name"] << (m_callback ? m_callback->GetClassName() : "NULL") << xIo::xSdl::endl;
    if (m_callback) {
        writer.begb("callback");
        m_callback->Save(writer);
        writer.endbl();
    }
    writer.endbl();
    TradeOrder::Save(writer);
}

bool TradeOrderWithCallback::LoadKey(const std::string& key, xIo::xSdl::eReader& reader) {
    if (key != "callback dda serializing") return TradeOrder::LoadKey(key, reader);
    std::string name = "NULL";
    ForEachKeyedBlock(reader, [&](const std::string& item) {
        if (item == "callback name") {
            reader >> name;
            // The name only shows the class of an order that has its callback already.
            if (!m_callback) m_callback = CreateOrderCallback(name);
        } else if (item == "callback" && m_callback) {
            m_callback->Load(reader);
        }
    });
    return true;
}

}  // namespace Game::Trading
