/*
 * Sells a shop's goods at a building: an order is paid when placed, waits in the queue of its kind
 * and is worked off from the head. GetPriceList filters the shop's list by availability and caches
 * the result behind a stale bit; MakeTradeOrder looks the goods up there, moves the money and
 * appends the order. Quant updates the head of each queue and, when it completes, refunds a failed
 * delivery and activates the next. Refund serves that path and CancelTradeOrder alike, working
 * from the amounts stored in the order. Saving carries the queues, the id counter and the ordered
 * counts, but not the price lists.
 */
#include "Game/EntityTrading/EntitySeller.h"

#include <exception>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/Buildings/DoorPoint.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/EntityTrading/BuyTemporaryActionOrderCallback.h"
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/Shop.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/EntityTrading/TradeEventData.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Nationality/EntityNationality.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

namespace {

constexpr const char* SOURCE = "EntityTrading/EntitySeller";

void ConsoleError(const std::string& text) { xConsole::eWriter(xConsole::MODE_ERROR) << text << xConsole::endl; }

// GetPriceList returns a reference, so the empty answer for an invalid kind needs an object that
// outlives the call.
const EntitySeller::SellerPriceList& NoList() {
    static const EntitySeller::SellerPriceList none;
    return none;
}

// The cash machine's first account of the seller's building, or null.
TreasureKeeper* BuildingAccount(const xEntity::eEntity* entity) {
    const Building* building = Building::FromEntity(entity);
    Utils::CashMachine* machine = building ? building->CashMachine() : nullptr;
    return machine ? machine->GetAccount(0) : nullptr;
}

// Disabled kinds are passed over whatever they hold, and a zero or negative amount does not count.
bool HasAmount(const TreasureKeeper& keeper) {
    for (int kind = 0; kind < TreasureKeeper::KIND_COUNT; ++kind)
        if (keeper.IsEnabled(kind) && keeper.Get(kind) > 0.0f) return true;
    return false;
}

}  // namespace

EntitySeller* GetEntitySeller(const xEntity::eEntity* entity) { return xEntity::Extender<EntitySeller>(entity); }

// All lists begin stale, so the first GetPriceList of a kind builds it instead of showing an empty
// one.
EntitySeller::EntitySeller() { SetAllStale(); }

EntitySeller::~EntitySeller() = default;

KingdomDescriptor EntitySeller::SellerKingdom() const {
    const EntityNationality* nationality = EntityNationality::Find(Owner());
    return nationality && nationality->HasFatherland() ? nationality->GetFatherland() : KingdomDescriptor();
}

// The entity's name is the key into Shops and also the prefix of order ids; without an owner it is
// empty.
std::string EntitySeller::GetShopId() const { return Owner() ? xEntity::Name(Owner()) : std::string(); }

Shop* EntitySeller::GetShop() const {
    const Shops* shops = Shops::Get();
    return shops ? shops->FindShop(GetShopId()) : nullptr;
}

// --- price lists ------------------------------------------------------------------------------------

void EntitySeller::RebuildPriceList(int kind) {
    if (!IsCommodityType(kind)) return;
    SellerPriceList& list = m_lists[static_cast<size_t>(kind)];
    list.clear();
    // The bit is cleared before the shop is looked up, so a seller without a shop gets an empty
    // list and does not search again until the list goes stale.
    m_stale.reset(static_cast<size_t>(kind));
    const Shop* shop = GetShop();
    const PriceListBase* source = shop ? shop->GetPriceList(kind) : nullptr;
    if (!source) return;
    for (int i = 0; i < source->Count(); ++i)
        if (Commodity* commodity = source->At(i); commodity->IsAvailable(false, Owner())) list.push_back(commodity);
}

// The reference points into m_lists, so a later rebuild of the same kind changes what the caller
// is looking at. The commodities belong to the shop's list; the vector holds plain pointers to
// them.
const EntitySeller::SellerPriceList& EntitySeller::GetPriceList(int kind) {
    if (!IsCommodityType(kind)) return NoList();
    if (m_stale.test(static_cast<size_t>(kind))) RebuildPriceList(kind);
    return m_lists[static_cast<size_t>(kind)];
}

Commodity* EntitySeller::FindCommodity(eTag commodity, int kind) {
    for (Commodity* each : GetPriceList(kind))
        if (each->GetId() == commodity) return each;
    return nullptr;
}

// This may rebuild a stale list, so even a plain question can change the seller's cache.
bool EntitySeller::HasCommodities(const xEntity::eEntity* entity, int kind) {
    EntitySeller* seller = GetEntitySeller(entity);
    return seller && !seller->GetPriceList(kind).empty();
}

bool EntitySeller::CanSell(eTag commodity, int kind, const TreasureKeeper& payer) {
    if (!FindCommodity(commodity, kind)) return false;
    Commodity* found = FindCommodity(commodity, kind);
    if (!found) throw ECommodityNotFound(commodity);
    TreasureKeeper price;
    found->GetPrice(price, SellerKingdom(), nullptr);
    // The cached list can date from earlier in the quant, so availability is asked again here and
    // not taken from the commodity's presence in the list.
    return payer.CanPay(price) && found->IsAvailable(false, Owner());
}

// --- orders -------------------------------------------------------------------------------------------

std::string EntitySeller::MakeTradeOrder(eTag commodity, int kind, TreasureKeeper& payer, const TradeOrderCallback* callback,
                                         xEntity::eEntity* buyer) {
    // The checks run from the goods to the payer to the building, and the first one that fails
    // throws before an order exists or a queue is touched.
    Commodity* found = FindCommodity(commodity, kind);
    if (!found) throw ECommodityNotFound(commodity);
    if (!CanSell(commodity, kind, payer)) throw ECanNotBuy(commodity);
    // The building is checked before the payer pays, so a failure here costs nobody anything.
    const Building* building = Building::FromEntity(Owner());
    if (!building) throw std::runtime_error("Can't find building extender while making trade order ");
    // The account stays null for an order without a buyer. The building then receives nothing, and
    // the order records an empty share that Refund skips.
    TreasureKeeper* account = nullptr;
    if (buyer) {
        if (!building->CashMachine()) throw std::runtime_error("Can't find cahs machine while making trade order ");
        account = building->CashMachine()->GetAccount(0);
        if (!account) throw std::runtime_error("Can't find building treasure keeper while making trade order ");
    }
    const KingdomDescriptor kingdom = SellerKingdom();
    TreasureKeeper price;
    // The payer is charged the price for this buyer, while the building receives the price asked
    // without one. If GetPrice gives 120 for the buyer and 100 without, the payer loses 120 and
    // the building gains 100.
    found->GetPrice(price, kingdom, buyer);
    payer -= price;
    TreasureKeeper share;
    if (account) {
        found->GetPrice(share, kingdom, nullptr);
        *account += share;
    }

    auto order = std::make_unique<TradeOrderWithCallback>(found->GetId(), kind, Owner(), buyer);
    order->SetPayerId(static_cast<int>(payer.GetId()));
    // Both amounts are stored in the order because prices may differ by the time of a refund;
    // Refund reads these and does not ask for the price again.
    order->SetPayment(price, share);
    const std::string name = GetShopId();
    // With the shop "guild" and the counter at 2 the id is "guild_guild_2" and the counter moves
    // on to 3. The counter is saved, so orders placed after loading do not reuse the ids of loaded
    // ones.
    order->SetOrderId(name + "_" + name + "_" + std::to_string(m_orderCounter++));
    order->SetCallback(callback);
    const std::string id = order->GetOrderId();

    Queue& queue = m_queues[static_cast<size_t>(QueueOfKind(kind))];
    queue.push_back(std::move(order));
    // An order is started as soon as it joins but activated only at the head. A size of 1 means
    // the queue was empty before, so this order is the head; otherwise Quant activates it later.
    queue.back()->Start();
    if (queue.size() == 1) queue.front()->Activate();
    // Counts placed orders per commodity. A cancel takes one off again, while completion leaves
    // the count as it is.
    ++m_ordered[found->GetId()];
    SendOrderEvent(EV_ORDER_PLACED, found->GetId().str(), kind);
    return id;
}

TradeOrderWithCallback* EntitySeller::FindTradeOrder(const std::string& orderId, int kind) const {
    if (!IsCommodityType(kind)) return nullptr;
    // The kind is compared as well as the id because units and inventions share a queue: an
    // invention's order lies in the unit queue but is found only when asked for as an invention.
    for (const auto& order : m_queues[static_cast<size_t>(QueueOfKind(kind))])
        if (order->GetOrderId() == orderId && order->GetKind() == kind) return order.get();
    return nullptr;
}

int EntitySeller::CountQueuedOrders(eTag commodity, int kind) const {
    if (!IsCommodityType(kind)) return 0;
    const int queue = QueueOfKind(kind);
    int count = 0;
    for (const auto& order : m_queues[static_cast<size_t>(queue)])
        if (order->GetCommodityTag() == commodity && order->GetKind() == queue) ++count;
    return count;
}

int EntitySeller::GetOrderedCount(eTag commodity) const {
    const auto found = m_ordered.find(commodity);
    return found == m_ordered.end() ? 0 : found->second;
}

// The payer is repaid first and in full, and only then is the building's share collected, so an
// account that has run low does not reduce the refund. The caller must keep the order alive
// throughout, since the amounts and ids are read from it.
void EntitySeller::Refund(const TradeOrder& order) {
    TreasureKeeper paid = order.GetPaid();
    if (!order.HasRecordedPayment()) {
        // Saved before payments were recorded: the base price is what it cost.
        if (!order.GetCommodity()) return;
        order.GetCommodity()->GetPrice(paid, SellerKingdom(), nullptr);
    }
    // Paid by the unlimited payer (no id): nobody to pay back, and no building took a share.
    if (order.GetPayerId() == static_cast<int>(TreasureKeeper::NO_ID)) return;
    // Payers are held by id, not by pointer, so one that disappeared while the order waited is
    // noticed here. A negative id is not looked up and counts as gone.
    TreasureKeeper* payer = order.GetPayerId() >= 0 ? TreasureKeeper::FindById(static_cast<uint32_t>(order.GetPayerId())) : nullptr;
    if (!payer) {
        // Taking the share back with nobody to give it to would lose it: the building keeps it.
        ConsoleError(format("Trade order %1%: its payer %2% is gone; nothing was paid back", order.GetOrderId(), order.GetPayerId()).str());
        return;
    }
    *payer += paid;
    const TreasureKeeper& share = order.GetBuildingShare();
    // Orders placed without a buyer end here, since their building received nothing.
    if (!HasAmount(share)) return;
    TreasureKeeper* account = BuildingAccount(Owner());
    for (int kind = 0; kind < TreasureKeeper::KIND_COUNT; ++kind) {
        if (!share.IsEnabled(kind) || share.Get(kind) <= 0.0f) continue;
        // A missing account or a disabled kind counts as holding 0. Then nothing is taken back and
        // the null account is not touched.
        const float held = account && account->IsEnabled(kind) ? account->Get(kind) : 0.0f;
        // Takes the smaller of what is held and what is owed. With a share of 100 and 60 left in
        // the account, 60 is taken and the missing 40 is reported below; with 150 left, 100 is
        // taken and nothing is reported.
        const float back = held < share.Get(kind) ? held : share.Get(kind);
        if (back > 0.0f) account->Add(kind, -back);
        if (back < share.Get(kind)) {
            ConsoleError(format("Trade order %1%: the building %2% has spent %3% %4% of its share; the payer was paid back in full",
                                order.GetOrderId(), GetShopId(), share.Get(kind) - back, TreasureKeeper::KindName(kind))
                             .str());
        }
    }
}

// An unknown id or a kind that does not match the order leaves everything unchanged, without a
// message. The refund comes before the removal because it needs the order.
void EntitySeller::CancelTradeOrder(const std::string& orderId, int kind) {
    const TradeOrderWithCallback* order = FindTradeOrder(orderId, kind);
    if (!order) return;
    Refund(*order);
    Queue& queue = m_queues[static_cast<size_t>(QueueOfKind(kind))];
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (it->get() != order) continue;
        // Ownership is taken out before the erase, which would otherwise destroy the order whose
        // tag and commodity are still needed below.
        std::unique_ptr<TradeOrderWithCallback> removed = std::move(*it);
        queue.erase(it);
        --m_ordered[removed->GetCommodityTag()];
        // Rebuilt after the order has left the queue, so an availability check that counts queued
        // orders, as GuildEntitiesPrerequsity does, no longer sees it.
        RebuildPriceList(kind);
        if (Commodity* commodity = removed->GetCommodity()) commodity->OnOrderCancelled();
        return;
    }
}

void EntitySeller::SendOrderEvent(int id, const std::string& tag, int kind) {
    eEvent(id, new TradeOrderEventData(Owner(), tag, kind)).Send();
}

// Queues advance independently, so a unit and an upgrade can progress in the same quant, but one
// queue completes at most one order per quant.
void EntitySeller::Quant() {
    SetAllStale();
    // At zero health the queues stand still and keep their orders. The lists were marked stale
    // above, so they still follow changes. A seller without a Health extender carries on.
    if (const Health* health = FindExtender<Health>(Owner()); health && health->GetValue() <= 0.0f) return;
    for (Queue& queue : m_queues) {
        if (queue.empty()) continue;
        TradeOrderWithCallback& first = *queue.front();
        first.Update();
        if (!first.IsComplete()) continue;
        // The finished order leaves the queue before the refund and the event, so code that looks
        // at the queue from then on does not find it.
        std::unique_ptr<TradeOrderWithCallback> done = std::move(queue.front());
        queue.pop_front();
        if (done->DeliveryFailed()) Refund(*done);
        // An order whose commodity cannot be found completes without an event.
        if (const Commodity* commodity = done->GetCommodity())
            SendOrderEvent(EV_ORDER_COMPLETED, commodity->GetId().str(), commodity->GetKind());
        done.reset();
        if (!queue.empty()) {
            // Orders restored by LoadOrder are queued without a call to Start, so the new head is
            // started here as well as activated.
            queue.front()->Start();
            queue.front()->Activate();
        }
    }
}

// --- notifications ------------------------------------------------------------------------------------

void EntitySeller::OnSpawn() {
    // A shop that already bears the entity's name is kept; one is created only when none is found.
    if (!GetShop()) {
        if (Shops* shops = Shops::Get(); shops && !shops->CreateShop(GetShopId())) xDebug::Error(SOURCE, 176, "Can't create shop");
    }
    // A missing door point is only reported, and the seller goes on working.
    if (!GetDoorPointBone(Owner()))
        xDebug::Error(SOURCE, 180, format("Entity seller %1% has no door point \"door_p\" in current upgrade level", GetShopId()));
    SetAllStale();
}

void EntitySeller::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Spawn::ID);
            Notify(xEntity::NC_Quant::ID);
            Notify(xEntity::NC_Dda::ID);
            Notify(NC_GUILD_MEMBER_ADDED);
            break;
        case xEntity::NC_AfterAttach::ID:
            if (Owner() && !Owner()->Raw()) eEvent(EV_SELLER_ATTACHED, new SellerEventData(this)).Send();
            break;
        case NC_GUILD_MEMBER_ADDED:
            // Both lists are rebuilt at once, because one already read in this quant would
            // otherwise show its old content until the next.
            RebuildPriceList(CT_UNIT);
            RebuildPriceList(CT_BUILDING);
            break;
        case xEntity::NC_Spawn::ID:
            OnSpawn();
            break;
        case xEntity::NC_Quant::ID:
            Quant();
            break;
        default:
            break;
    }
}

// --- the editor's functions ----------------------------------------------------------------------------

void EntitySeller::EnumCommodities() const {
    xConsole::eWriter() << "++++++++++++++++++++++++" << "Goods for " << GetShopId() << " ++++++++++++++++++++++++++++++"
                        << xConsole::endl;
    // Reads the shop's own lists, so goods not available to this seller are printed too. Without a
    // shop only the group headings appear.
    const Shop* shop = GetShop();
    for (int kind = 0; kind < CT_COUNT; ++kind) {
        xConsole::eWriter() << "Commodity group " << CommodityTypeName(kind) << xConsole::endl;
        const PriceListBase* list = shop ? shop->GetPriceList(kind) : nullptr;
        for (int i = 0; list && i < list->Count(); ++i)
            xConsole::eWriter() << "Id: " << list->At(i)->GetId() << ". Description: " << "null commodity description" << xConsole::endl;
    }
}

void EntitySeller::TestTemporaryActions() {
    const auto& actions = GetPriceList(CT_TEMPORARY_ACTION);
    if (actions.empty()) return;
    // MakeTradeOrder reports refusals by throwing; here a refusal ends as a console line and does
    // not leave the editor's handler.
    try {
        MakeTradeOrder(actions.front()->GetId(), CT_TEMPORARY_ACTION, TreasureKeeper::Unlimited(), BuyTemporaryActionOrderCallback(Owner()),
                       nullptr);
    } catch (const std::exception& error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
    }
}

void EntitySeller::EnumAllowedCommodities(int kind) {
    for (const Commodity* commodity : GetPriceList(kind)) xConsole::eWriter() << "Commodity allowed : " << commodity->GetId() << xConsole::endl;
}

void EntitySeller::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    if (!Utility::DDACloseIfDone()) return;
    if (Utility::DDAFunction function("Test temporary actions", xDda::Type<void>()); function) {
        if (Utility::DDAFunctionPopContext()) TestTemporaryActions();
    }
    if (Utility::DDAFunction function("Enum commodities", xDda::Type<void>()); function) {
        if (Utility::DDAFunctionPopContext()) EnumCommodities();
    }
    if (Utility::DDAFunction function("Enum allowed commodities", xDda::Type<void>()); function) {
        // Units are the preset; DDACommodityTypeParam can change the kind before it is used.
        int kind = CT_UNIT;
        DDACommodityTypeParam(kind);
        if (Utility::DDAFunctionPopContext()) EnumAllowedCommodities(kind);
    }
    if (Utility::DDAFunction function("Enum all allowed commodities", xDda::Type<void>()); function) {
        if (Utility::DDAFunctionPopContext())
            for (int kind = 0; kind < CT_COUNT; ++kind) EnumAllowedCommodities(kind);
    }
}

// --- saving ---------------------------------------------------------------------------------------------

void EntitySeller::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    writer["orderindex"] << m_orderCounter << xIo::xSdl::endl;
    // Each queue is written from head to tail and LoadOrder appends, so the waiting order survives
    // a save.
    for (const Queue& queue : m_queues) {
        for (const auto& order : queue) {
            const xEntity::eEntity* buyer = order->GetBuyer();
            const char* kind = CommodityTypeName(order->GetKind());
            writer.begb("tradeorder") << order->GetCommodityTag() << (kind ? kind : "") << xIo::xSdl::hex
                                      << static_cast<unsigned short>(buyer ? buyer->ActorId() : eEntityObjectId::NONE);
            order->Save(writer);
            writer.endbl();
        }
    }
    for (const auto& [tag, count] : m_ordered) writer["productedcommodities"] << tag << count << xIo::xSdl::endl;
}

void EntitySeller::LoadOrder(xIo::xSdl::eReader& reader) {
    // The three values are read in the order Store writes them: tag, kind name, buyer. All are
    // read before the kind is judged, so a refused order has had its header consumed.
    const eTag tag(reader.GetString());
    const std::string kindName = reader.GetString();
    xEntity::eEntity* buyer = Utility::ReadEntityReference(reader);
    const int kind = CommodityTypeFromName(kindName);
    if (kind == CT_NONE) {
        ConsoleError("Trade order of commodity " + xIo::xSdl::QuotedPrefix(tag.str()) + " refused: no commodity kind " +
                     xIo::xSdl::Quoted(kindName));
        return;
    }
    // Built through FromSave, without payment or order id from here; the order's own block
    // supplies its saved state in Load.
    auto order = std::make_unique<TradeOrderWithCallback>(TradeOrder::FromSave{}, tag, kind, Owner(), buyer);
    try {
        order->Load(reader);
    } catch (const TradeOrderCallbackFactory::EClassNotFound& error) {
        ConsoleError("Trade order of commodity " + xIo::xSdl::QuotedPrefix(tag.str()) + " refused: " + error.what());
        return;
    }
    // The ordered count is not raised here, since the "productedcommodities" entries restore it
    // and the order would be counted twice.
    m_queues[static_cast<size_t>(QueueOfKind(order->GetKind()))].push_back(std::move(order));
}

// Each call handles one entry of the block. The base class is called afterwards in every case,
// also for entries accepted here.
void EntitySeller::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("orderindex")) {
        it.reader >> m_orderCounter;
    } else if (cursor.AcceptItem("tradeorder")) {
        LoadOrder(it.reader);
    } else if (cursor.AcceptItem("productedcommodities")) {
        const eTag tag(it.reader.GetString());
        it.reader >> m_ordered[tag];
    } else if (cursor.Accept("shopid") || cursor.Accept("allowedcommodity")) {
        // Older saves: the shop is always the entity's own.
    }
    xEntity::eExtender::LoadIt(it);
}

void EntitySeller::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const EntitySeller* p = Utility::PrototypeAs<EntitySeller>(prototype);
    // Without a seller prototype, or when the prototype is this object, there is nothing to copy.
    if (!p || p == this) return;
    m_orderCounter = p->m_orderCounter;
    // Queued orders are not taken over from the prototype. The stale bits are not copied either,
    // so a list whose bit is still set is rebuilt for this owner when first read.
    m_lists = p->m_lists;
}

}  // namespace Game::Trading
