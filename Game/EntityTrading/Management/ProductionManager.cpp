/*
 * Files production requests under the seller's kingdom and id and works each queue from the front.
 * CreateRequest builds a request, whose constructor places the trade order, and AddToQueue stores
 * it; Quant then starts the front request, retires it once it reports itself finished and starts
 * the next. DeleteRequest takes a request out at any position and cancels it. Each of these
 * changes is announced with an event that points at the queue as it stands afterwards. Saving
 * writes the requests in queue order, and loading puts them back through AddToQueue without
 * sending events.
 */
#include "Game/EntityTrading/Management/ProductionManager.h"
#include "Game/EntityTrading/Management/ProductionEntity.h"

#include <algorithm>

#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/Inventions/InventionInfo.h"
#include "Game/Inventions/InventionsDB.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Nationality/EntityKingdom.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectId.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

// The event carries a pointer into m_requests, not a copy of the queue. Adding other sellers does
// not move it, since std::map keeps its nodes in place, but Destroy ends its life.
void SendProductionEvent(int id, const ProductionManager::Queue* queue, std::string uid, int sellerId) {
    eEvent(id, new ProductionRequestEventData(queue, std::move(uid), sellerId)).Send();
}

// Without a database or an entry for the tag the invention counts as not global, and CanAddRequest
// then looks for duplicates in the seller's own queue only.
bool IsGlobalInvention(const eTag& invention) {
    const InventionsDB* db = InventionsDB::Instance();
    const InventionInfo* info = db ? db->Find(invention) : nullptr;
    return info && info->global;
}

}  // namespace

// Destroy may already have run by then; clearing an empty map again does no harm.
ProductionManager::~ProductionManager() { Destroy(); }

ProductionManager* ProductionManager::Get() { return Utility::FindSceneExtender<ProductionManager>(); }

ProductionManager* GetProductionManager() { return ProductionManager::Get(); }

const xScene::eExtender::eIR_Info& ProductionManager::E_StaticInfo() const { return Utility::SceneExtenderRecord<ProductionManager>(); }

// Looks the queue up under the kingdom the seller has now, and gives null when the seller is not
// found or nothing was ever queued for it. A queue that has run empty stays in the map, so callers
// must expect an empty queue as well as null. The const_cast is needed because the map is const
// inside this const method.
ProductionManager::Queue* ProductionManager::QueueOf(int sellerId) const {
    const xEntity::eEntity* seller = ProductionEntityOfId(sellerId);
    if (!seller) return nullptr;
    const auto kingdom = m_requests.find(GetEntityKingdom(seller));
    if (kingdom == m_requests.end()) return nullptr;
    const auto queue = kingdom->second.find(static_cast<unsigned short>(sellerId));
    return queue == kingdom->second.end() ? nullptr : const_cast<Queue*>(&queue->second);
}

const ProductionManager::Queue* ProductionManager::FindRequestsOfSeller(int sellerId) const { return QueueOf(sellerId); }

const ProductionManager::Queue* ProductionManager::FindRequestsOfEntity(const xEntity::eEntity* entity) const {
    return entity ? QueueOf(entity->ActorId()) : nullptr;
}

// Tests run from cheap to costly: seller, room, duplicates, and last the seller's own CanSell with
// the purse. CreateRequest repeats only the tests for the seller and for room, so callers ask here
// before they request. With four requests queued, a fifth of whatever kind is refused.
bool ProductionManager::CanAddRequest(int kind, int sellerId, const eTag& commodity, int32_t purseId) const {
    xEntity::eEntity* seller = ProductionEntityOfId(sellerId);
    if (!seller) return false;
    if (const Queue* queue = QueueOf(sellerId)) {
        if (queue->size() >= REQUEST_LIMIT) return false;
        const bool duplicate = std::any_of(queue->begin(), queue->end(), [&](const auto& request) {
            return request->GetSellerId() == sellerId && request->GetCommodityKind() == kind && request->GetPurseId() == purseId &&
                   request->GetCommodityTag() == commodity;
        });
        // Only research is refused as a duplicate; the same hero may be queued several times from
        // one purse.
        if (duplicate && kind == Trading::CT_INVENTION) return false;
    }
    // Requests that have finished but still wait for Quant to retire them do not block a new
    // order.
    if (kind == Trading::CT_INVENTION && IsGlobalInvention(commodity)) {
        // A global invention is researched for the whole scene by one kingdom at a time: a second
        // order of it, at any building of any kingdom, would wait in its seller's queue and fail
        // when it came up ("already invented"), its price paid for nothing.
        for (const auto& [kingdom, queues] : m_requests)
            for (const auto& [id, queue] : queues)
                for (const auto& request : queue)
                    if (request && request->GetCommodityKind() == kind && request->GetCommodityTag() == commodity && !request->IsFinished())
                        return false;
    }
    Trading::EntitySeller* extender = Trading::GetEntitySeller(seller);
    const TreasureKeeper* purse = TreasureKeeper::FindById(static_cast<uint32_t>(purseId));
    return extender && purse && extender->CanSell(commodity, kind, *purse);
}

bool ProductionManager::CanRecruitHero(int sellerId, const eTag& hero, int32_t purseId) const {
    return CanAddRequest(Trading::CT_UNIT, sellerId, hero, purseId);
}

bool ProductionManager::CanInvent(const eTag& invention, int sellerId, int32_t purseId) const {
    return CanAddRequest(Trading::CT_INVENTION, sellerId, invention, purseId);
}

bool ProductionManager::RequestHeroRecruit(int sellerId, const eTag& hero, int32_t purseId, const std::string& uid) {
    return CreateRequest(ProductionOrderRequest::RECRUIT, Trading::CT_UNIT, sellerId, hero, purseId, uid);
}

bool ProductionManager::RequestInvention(const eTag& invention, int sellerId, int32_t purseId, const std::string& uid) {
    return CreateRequest(ProductionOrderRequest::INVENT, Trading::CT_INVENTION, sellerId, invention, purseId, uid);
}

bool ProductionManager::RequestTemporaryAction(const eTag& action, int sellerId, int32_t purseId, const std::string& uid) {
    return CreateRequest(ProductionOrderRequest::TMPACTION, Trading::CT_TEMPORARY_ACTION, sellerId, action, purseId, uid);
}

bool ProductionManager::CreateRequest(int type, int kind, int sellerId, const eTag& commodity, int32_t purseId, const std::string& uid) {
    // A request places (and pays) its order as it is made: a queue without room refuses before.
    const xEntity::eEntity* seller = ProductionEntityOfId(sellerId);
    if (const Queue* queue = QueueOf(sellerId); !seller || (queue && queue->size() >= REQUEST_LIMIT)) return false;
    if (!AddToQueue(sellerId, std::make_unique<ProductionOrderRequest>(type, kind, commodity, sellerId, purseId, uid))) return false;
    SendProductionEvent(EV_REQUEST_ADDED, QueueOf(sellerId), std::string(), sellerId);
    return true;
}

// Shared by CreateRequest and LoadIt. Indexing the maps creates the kingdom's and the seller's
// entry on first use, which is why the seller is checked before. On refusal the request is
// destroyed with the parameter, and its trade order is not cancelled here.
bool ProductionManager::AddToQueue(int sellerId, std::unique_ptr<ProductionOrderRequest> request) {
    const xEntity::eEntity* seller = ProductionEntityOfId(sellerId);
    if (!seller || !request) return false;
    Queue& queue = m_requests[GetEntityKingdom(seller)][static_cast<unsigned short>(sellerId)];
    if (queue.size() >= REQUEST_LIMIT) return false;
    queue.push_back(std::move(request));
    return true;
}

bool ProductionManager::DeleteRequest(const std::string& uid) {
    for (auto& [kingdom, sellers] : m_requests) {
        for (auto& [sellerId, queue] : sellers) {
            const auto found = std::find_if(queue.begin(), queue.end(), [&](const auto& request) { return request->GetUid() == uid; });
            if (found == queue.end()) continue;
            // Ownership leaves the queue before Cancel runs, so the event shows the queue without
            // the request, while the request itself lives until the return and can still be asked
            // for its seller.
            const std::unique_ptr<ProductionOrderRequest> request = std::move(*found);
            queue.erase(found);
            request->Cancel();
            SendProductionEvent(EV_REQUEST_DELETED, &queue, uid, request->GetSellerId());
            return true;
        }
    }
    return false;
}

ProductionOrderRequest* ProductionManager::FindRequestByUid(const std::string& uid) const {
    for (const auto& [kingdom, sellers] : m_requests)
        for (const auto& [sellerId, queue] : sellers)
            for (const auto& request : queue)
                if (request->GetUid() == uid) return request.get();
    return nullptr;
}

// At most one request per queue is retired in a quant. With A and B queued and A finished, A is
// popped, its event is sent and B is started; whether B has finished is first asked in the next
// quant.
void ProductionManager::Quant(unsigned) {
    for (auto& [kingdom, sellers] : m_requests) {
        for (auto& [sellerId, queue] : sellers) {
            if (queue.empty()) continue;
            if (!queue.front()->IsStarted()) queue.front()->Start();
            if (!queue.front()->IsFinished()) continue;
            // Seller and uid are copied out first, because pop_front destroys the request they are
            // read from.
            const int seller = queue.front()->GetSellerId();
            std::string uid = queue.front()->GetUid();
            queue.pop_front();
            SendProductionEvent(EV_REQUEST_FINISHED, &queue, std::move(uid), seller);
            if (!queue.empty()) queue.front()->Start();
        }
    }
}

// Drops the requests without calling Cancel on them, unlike DeleteRequest.
void ProductionManager::Destroy() { m_requests.clear(); }

void ProductionManager::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xScene::eExtender::Store(writer, prototype);
    for (const auto& [kingdom, sellers] : m_requests) {
        for (const auto& [sellerId, queue] : sellers) {
            for (const auto& request : queue) {
                // The seller id leads the block as an unnamed value, ahead of the request's keyed
                // blocks; LoadIt relies on that order to know the queue before it reads the
                // request.
                writer.begb("order") << xIo::xSdl::hex << sellerId << xIo::xSdl::endl;
                request->Save(writer);
                writer.endbl();
            }
        }
    }
}

void ProductionManager::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.AcceptItem("order")) {
        eEntityObjectId id;
        const bool known = Utility::ReadObjectId(it.reader, id);
        auto request = std::make_unique<ProductionOrderRequest>();
        request->Load(it.reader);
        // The request is read even when the id is unknown, so that its block is consumed, and is
        // then dropped. The kingdom is not saved: AddToQueue takes the one the seller has at this
        // moment, so the seller must already exist in the world.
        if (known) AddToQueue(id.Value(), std::move(request));
    }
    xScene::eExtender::LoadIt(it);
}

}  // namespace Game
