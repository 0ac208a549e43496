#pragma once
// The production requests of the scene (scene extender "production_manager"): per kingdom and
// selling building, the queue of the hero recruitments, research and temporary actions asked of
// it, at most four. The seller's own trade orders do the work; the manager mirrors them, retires
// the finished front request each quant (7000431) and tells the interface of added (7000430) and
// deleted (7000432) requests. Kingdoms go in name order, sellers in id order.
//
//     Game::ProductionManager* production = Game::GetProductionManager();
//     if (production && production->CanRecruitHero(tavernId, "hero_warrior", purseId))
//         production->RequestHeroRecruit(tavernId, "hero_warrior", purseId, uid);
//
// Saved form, requests in queue order: {order 0x0004 {type "recruit"} ... {uid "..."}}. A saved
// request of a building that is gone, or beyond a full queue, is dropped; the trade orders are the
// sellers' own to save.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "Game/EntityTrading/Management/ProductionOrderRequest.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/EventData.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class ProductionManager : public xScene::eExtender {
public:
    static constexpr const char* NAME = "production_manager";
    static constexpr int EV_REQUEST_ADDED = 7000430;
    static constexpr int EV_REQUEST_FINISHED = 7000431;
    static constexpr int EV_REQUEST_DELETED = 7000432;
    static constexpr uint8_t REQUEST_LIMIT = 4;

    using Queue = std::deque<std::unique_ptr<ProductionOrderRequest>>;

    ProductionManager() = default;
    ProductionManager(const ProductionManager&) = delete;
    ProductionManager& operator=(const ProductionManager&) = delete;
    ~ProductionManager() override;

    static ProductionManager* Get();

    const Queue* FindRequestsOfSeller(int sellerId) const;
    const Queue* FindRequestsOfEntity(const xEntity::eEntity* entity) const;
    bool CanAddRequest(int kind, int sellerId, const eTag& commodity, int32_t purseId) const;
    bool CanRecruitHero(int sellerId, const eTag& hero, int32_t purseId) const;
    bool CanInvent(const eTag& invention, int sellerId, int32_t purseId) const;
    bool RequestHeroRecruit(int sellerId, const eTag& hero, int32_t purseId, const std::string& uid);
    bool RequestInvention(const eTag& invention, int sellerId, int32_t purseId, const std::string& uid);
    bool RequestTemporaryAction(const eTag& action, int sellerId, int32_t purseId, const std::string& uid);
    bool CreateRequest(int type, int kind, int sellerId, const eTag& commodity, int32_t purseId, const std::string& uid);
    bool AddToQueue(int sellerId, std::unique_ptr<ProductionOrderRequest> request);
    bool DeleteRequest(const std::string& uid);
    ProductionOrderRequest* FindRequestByUid(const std::string& uid) const;

    void Quant(unsigned) override;
    void Destroy() override;
    void Init() override {}
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    int StorePlace() const override { return xScene::PLACE_STATE; }
    const eIR_Info& E_StaticInfo() const override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;

private:
    Queue* QueueOf(int sellerId) const;

    std::map<KingdomDescriptor, std::map<unsigned short, Queue>> m_requests;
};

// The scene's production manager, or null without one.
ProductionManager* GetProductionManager();

// The data of 7000430 (no uid), 7000431 and 7000432: the seller's queue after the change.
class ProductionRequestEventData : public eEventData {
public:
    ProductionRequestEventData(const ProductionManager::Queue* q, std::string u, int s) : queue(q), uid(std::move(u)), sellerId(s) {}
    const char* ClassName() const override { return "class Game::ProductionRequestEventData"; }
    const ProductionManager::Queue* queue;
    std::string uid;
    int sellerId;
};

}  // namespace Game
