#pragma once
// The building spawn place finder (scene extender "building_spawn_place_finder"): finds free ground
// for buildings that appear on their own - city programs in the first queue, the computer
// player's builder and the console test in the second - a few candidates a quant, and calls the
// requester back with the place.
//
// A request takes a probe, a building pattern of its type (hidden unless zqShowDebugBSPF), and
// shuffles its queue's candidate table (SpawnCandidateTable.h; the first queue draws from
// xRnd::randomizer, the peers' generator, the second from the local xRnd::std). Every quant the head
// of the first queue, else of the second, takes one step: its origin first, then 25 candidates (1
// with zqShowDebugBSPF), each the origin plus the cell × zqBSPFCellSize, kept within the map
// rectangle's centre ± its size × 5/11. A point passes when the probe there passes the placement
// conditions as the game's own placement (flag 1) for the request's kingdom, and no building's
// build area and no sewers lie within the clearance radius. Found: the probe goes and the
// callback hears the type and the point at the ground's height. A request that runs out of cells
// writes "Can not spawn building <name> by BSPF cause place not found!" and calls nothing. A request
// done leaves its queue at the next quant.
//
// Each queue holds 16 requests at most. Requests are not saved: a loaded game starts without them.
// The first queue's candidate table is saved in the order its last request left it (an add-on block
// that older saves lack: they load with the table not built), so that the next request after a
// load shuffles what the game that was saved would have. The second queue's table is not: its
// draws come from this peer's local generator, which no save holds.
//
// Saved form: {building_spawn_place_finder {candidates 0 2 1 ...}} (the first queue's table, when built).
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/RawId.h"
#include "engine/geometry/Vec3.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class BuildingSpawnPlaceFinderCallbackInterface;

class BuildingSpawnPlaceFinder : public xScene::eExtender {
public:
    static constexpr const char* NAME = "building_spawn_place_finder";
    static constexpr std::size_t QUEUE_CAPACITY = 16;
    static constexpr int TRIES_PER_STEP = 25;
    static constexpr int DEBUG_TRIES_PER_STEP = 1;
    // The share of the map's size a candidate may lie from its centre.
    static constexpr float BOUND_FACTOR = 5.0f / 11.0f;

    // One building waiting for a place.
    class Request {
    public:
        Request(const xEntity::xRaw::eId& type, const Vec3& origin, float clearance,
                BuildingSpawnPlaceFinderCallbackInterface* callback, const KingdomDescriptor& kingdom, bool secondQueue,
                float turnAngle);
        ~Request();
        Request(const Request&) = delete;
        Request& operator=(const Request&) = delete;

        // One step of the search; nothing once done.
        void Step();
        bool Done() const { return m_done; }
        // Done without a call (its callback went).
        void Drop();

        const xEntity::xRaw::eId& Type() const { return m_type; }
        const Vec3& Origin() const { return m_origin; }
        xEntity::eEntity* Probe() const;
        int NextIndex() const { return m_nextIndex; }
        BuildingSpawnPlaceFinderCallbackInterface* Callback() const { return m_callback; }
        bool SecondQueue() const { return m_secondQueue; }

    private:
        bool Passes(float x, float y);
        void Found(float x, float y);

        Vec3 m_origin;
        xEntity::xRaw::eId m_type;
        eSoftLink<xEntity::eEntity> m_probe;
        int m_nextIndex = 0;
        BuildingSpawnPlaceFinderCallbackInterface* m_callback;
        bool m_done = false;
        KingdomDescriptor m_kingdom;
        float m_clearance;
        Vec2 m_clipCentre;
        Vec2 m_bound;
        bool m_secondQueue;
    };
    using Queue = std::vector<std::unique_ptr<Request>>;

    BuildingSpawnPlaceFinder();
    ~BuildingSpawnPlaceFinder() override;

    // The current scene's finder, or null.
    static BuildingSpawnPlaceFinder* Get();

    // Queues a request; false, queuing nothing, when its queue is full. The turn angle (degrees)
    // turns the probe in the ground plane.
    bool Enqueue(const xEntity::xRaw::eId& type, const Vec3& origin, float clearance,
                 BuildingSpawnPlaceFinderCallbackInterface* callback, const KingdomDescriptor& kingdom, bool secondQueue,
                 float turnAngle);
    // Every waiting request of the callback, in every finder, is dropped without a call.
    static void DropRequestsOf(const BuildingSpawnPlaceFinderCallbackInterface* callback);

    const Queue& FirstQueue() const { return m_first; }
    const Queue& SecondQueue() const { return m_second; }

    // Tunables, refused in a multiplayer game.
    static bool ShowDebug();
    static float CellSize();
    static float RandomParts();
    static void RegisterTunables();

    void LoadFrom(xIo::xSdl::eReader& reader, int place) override;
    void StoreTo(xIo::xSdl::eWriter& writer, int place) override;
    void Quant(unsigned step) override;
    void Destroy() override;
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    const eIR_Info& E_StaticInfo() const override;

private:
    static std::vector<BuildingSpawnPlaceFinder*>& Live();
    void Clear();

    Queue m_first;
    Queue m_second;
};

}  // namespace Game
