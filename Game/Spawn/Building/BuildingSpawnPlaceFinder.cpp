/*
 * Searches for building ground a little at a time, so that a long search is spread over many
 * quants. Enqueue makes a Request with its probe, Quant steps the request at the head of one
 * queue, and Step puts points through Passes until Found reports one or the candidate table runs
 * out. Requests of the same queue share one candidate table and differ in origin, clearance and
 * kingdom. Finders enter themselves in a static list, through which a callback that is being
 * destroyed can reach its waiting requests.
 */
#include "Game/Spawn/Building/BuildingSpawnPlaceFinder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingCondition.h"
#include "Game/Buildings/BuildingConstructor.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Buildings/BuildingPattern.h"
#include "Game/Buildings/Sewers.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/Spawn/Building/BuildingSpawnPlaceFinderCallbackInterface.h"
#include "Game/Spawn/Building/SpawnCandidateTable.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Land.h"

namespace Game {

namespace {
constexpr const char* BSPF_SOURCE = "Spawn/Building/BuildingSpawnPlaceFinder";
constexpr int BSPF_NOT_FOUND_LINE = 237;
constexpr float BSPF_DEGREES_TO_RADIANS = 3.14159265358979323846f / 180.0f;

// Within centre ± bound; a map rectangle without size keeps nothing in.
float KeepWithinMap(float value, float centre, float bound) {
    // With centre 100 and bound 50, 170 becomes 150 and 30 becomes 50. The test also keeps a
    // negative bound from std::clamp, whose low end must not lie above its high end.
    return bound > 0.0f ? std::clamp(value, centre - bound, centre + bound) : value;
}
}  // namespace

// --- tunables ---------------------------------------------------------------------------------------

bool BuildingSpawnPlaceFinder::ShowDebug() { return xSet::RegisterBool("zqShowDebugBSPF", false); }
float BuildingSpawnPlaceFinder::CellSize() { return xSet::RegisterFloat("zqBSPFCellSize", 3.0f); }
float BuildingSpawnPlaceFinder::RandomParts() { return xSet::RegisterFloat("zqBSPFRandomParts", 3.0f); }

void BuildingSpawnPlaceFinder::RegisterTunables() {
    // Names and defaults here repeat those in ShowDebug, CellSize and RandomParts; change them in
    // both places together.
    RefuseChangesInMultiplayer(xSet::RegisterBool("zqShowDebugBSPF", false));
    // Registered with the others; nothing reads it.
    RefuseChangesInMultiplayer(xSet::RegisterFloat("zqBSPFRepitionCount", 30.0f));
    RefuseChangesInMultiplayer(xSet::RegisterFloat("zqBSPFCellSize", 3.0f));
    RefuseChangesInMultiplayer(xSet::RegisterFloat("zqBSPFRandomParts", 3.0f));
}

// --- a request --------------------------------------------------------------------------------------

BuildingSpawnPlaceFinder::Request::Request(const xEntity::xRaw::eId& type, const Vec3& origin, float clearance,
                                           BuildingSpawnPlaceFinderCallbackInterface* callback,
                                           const KingdomDescriptor& kingdom, bool secondQueue, float turnAngle)
    : m_origin(origin), m_type(type), m_callback(callback), m_kingdom(kingdom), m_clearance(clearance),
      m_secondQueue(secondQueue) {
    if (const xScene::eClipper* clipper = xScene::ClipperCommon()) {
        m_clipCentre = clipper->Centre();
        // A map 1100 wide gives a bound of 500, so candidates stay at least 50 from either edge.
        m_bound = Vec2(clipper->X1() - clipper->X0(), clipper->Y1() - clipper->Y0()) * BOUND_FACTOR;
    }
    // Without a probe the request still runs: Passes then refuses each point, and the search ends
    // with the not-found warning.
    xEntity::eEntity* probe = CreateBuildingPattern(type);
    m_probe.Set(probe);
    if (probe && turnAngle != 0.0f) {
        const float c = std::cos(turnAngle * BSPF_DEGREES_TO_RADIANS);
        const float s = std::sin(turnAngle * BSPF_DEGREES_TO_RADIANS);
        const Vec3 f = probe->Forward();
        // Plain rotation in the x-y plane: forward (1, 0) turned by 90 degrees becomes (0, 1).
        const Vec3 turned(c * f.x - s * f.y, s * f.x + c * f.y, 0.0f);
        probe->SetPlacement(nullptr, &turned);
    }
    if (!ShowDebug()) Building::SetVisibleWithPlaced(probe, false);
    SpawnCandidateTable& table = SpawnCandidateTable::ForQueue(secondQueue ? 1 : 0);
    // A table that was loaded or already shuffled counts as built, so its order carries on into
    // the next shuffle.
    if (!table.Built()) table.Build();
    // With 3 parts, 1936 cells make parts of 645: indices 0-644, 645-1289 and 1290-1934 are each
    // shuffled within themselves, and 1935 stays where it is.
    table.Shuffle(RandomParts(), secondQueue ? xRnd::std : *xRnd::randomizer);
}

// Takes the probe of a request that was dropped, ran out of cells or was cleared; Found has
// already emptied the link of one that succeeded.
BuildingSpawnPlaceFinder::Request::~Request() { DeleteEntity(m_probe.Get()); }

xEntity::eEntity* BuildingSpawnPlaceFinder::Request::Probe() const { return m_probe.Get(); }

// Only marks the request. It stays in its queue, so DropRequestsOf can walk the queues without
// upsetting its iterators, and Quant removes it once it is at the head.
void BuildingSpawnPlaceFinder::Request::Drop() {
    m_callback = nullptr;
    m_done = true;
}

bool BuildingSpawnPlaceFinder::Request::Passes(float x, float y) {
    xEntity::eEntity* probe = m_probe.Get();
    const BuildingConstructor* constructor = BuildingConstructor::Get();
    if (!probe || !constructor) return false;
    const Vec3 at(x, y, xScene::LandAltitude(x, y));
    // The probe must be moved first, since CheckConditions is given the probe and no coordinates.
    probe->SetPlacement(&at, nullptr);
    return constructor->CheckConditions(probe, m_kingdom, BuildingCondition::FLAG_PLACED_BY_GAME) &&
           CountBuildingsNear(x, y, m_clearance) == 0 && Sewers::CountNear(x, y, m_clearance) == 0;
}

void BuildingSpawnPlaceFinder::Request::Found(float x, float y) {
    m_done = true;
    // The probe goes before the callback runs, because the callback may put a real building on the
    // same spot at once, as DummyBSPFI does.
    DeleteEntity(m_probe.Get());
    m_probe.Set(nullptr);
    if (m_callback) m_callback->OnPlaceFound(m_type, Vec3(x, y, xScene::LandAltitude(x, y)));
}

void BuildingSpawnPlaceFinder::Request::Step() {
    if (m_done) return;
    // The index is 0 only in the first step, so the origin is tried once. Unlike the candidates,
    // it is not moved into the map bounds.
    if (m_nextIndex == 0 && Passes(m_origin.x, m_origin.y)) {
        Found(m_origin.x, m_origin.y);
        return;
    }
    const int tries = ShowDebug() ? DEBUG_TRIES_PER_STEP : TRIES_PER_STEP;
    const SpawnCandidateTable& table = SpawnCandidateTable::ForQueue(m_secondQueue ? 1 : 0);
    const float cell = CellSize();
    // At 25 tries a step, 1936 cells take 77 full steps (1925 cells); the 78th tries the last 11
    // and then gives up.
    for (int n = 0; n < tries; ++n) {
        const std::size_t i = static_cast<std::size_t>(m_nextIndex + n);
        if (i >= table.Count()) {
            m_done = true;
            const std::string name = m_probe.Get() ? xEntity::Name(m_probe.Get()) : m_type.Text();
            xDebug::Warning(1, BSPF_SOURCE, BSPF_NOT_FOUND_LINE, "Can not spawn building " + name + " by BSPF cause place not found!");
            return;
        }
        const SpawnCandidateTable::Cell& offset = table.At(i);
        // Cell (2, -1) at cell size 3 around origin (100, 100) gives (106, 97). A point beyond the
        // bounds is moved onto their edge, not skipped.
        const float x = KeepWithinMap(static_cast<float>(offset.first) * cell + m_origin.x, m_clipCentre.x, m_bound.x);
        const float y = KeepWithinMap(static_cast<float>(offset.second) * cell + m_origin.y, m_clipCentre.y, m_bound.y);
        if (Passes(x, y)) {
            Found(x, y);
            return;
        }
    }
    m_nextIndex += tries;
}

// --- the finder -------------------------------------------------------------------------------------

BuildingSpawnPlaceFinder::BuildingSpawnPlaceFinder() { Live().push_back(this); }

// Leaving the list keeps DropRequestsOf from walking a finder that is gone. Clearing the tables
// makes the next request build the spiral afresh.
BuildingSpawnPlaceFinder::~BuildingSpawnPlaceFinder() {
    Clear();
    SpawnCandidateTable::ClearAll();
    std::vector<BuildingSpawnPlaceFinder*>& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

std::vector<BuildingSpawnPlaceFinder*>& BuildingSpawnPlaceFinder::Live() {
    // Never destroyed: callbacks that go at exit still look here.
    static auto* live = new std::vector<BuildingSpawnPlaceFinder*>;
    return *live;
}

BuildingSpawnPlaceFinder* BuildingSpawnPlaceFinder::Get() { return Utility::FindSceneExtender<BuildingSpawnPlaceFinder>(); }

const xScene::eExtender::eIR_Info& BuildingSpawnPlaceFinder::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<BuildingSpawnPlaceFinder>();
}

bool BuildingSpawnPlaceFinder::Enqueue(const xEntity::xRaw::eId& type, const Vec3& origin, float clearance,
                                       BuildingSpawnPlaceFinderCallbackInterface* callback,
                                       const KingdomDescriptor& kingdom, bool secondQueue, float turnAngle) {
    Queue& queue = secondQueue ? m_second : m_first;
    // Checked before the request is made, so a refused one creates no probe, shuffles nothing and
    // takes no random draws. Finished requests not yet removed count towards the limit.
    if (queue.size() >= QUEUE_CAPACITY) return false;
    queue.push_back(std::make_unique<Request>(type, origin, clearance, callback, kingdom, secondQueue, turnAngle));
    return true;
}

void BuildingSpawnPlaceFinder::DropRequestsOf(const BuildingSpawnPlaceFinderCallbackInterface* callback) {
    // Dropped requests hold a null callback, so a null argument would match them.
    if (!callback) return;
    for (BuildingSpawnPlaceFinder* finder : Live())
        for (Queue* queue : {&finder->m_first, &finder->m_second})
            for (const std::unique_ptr<Request>& request : *queue)
                if (request->Callback() == callback) request->Drop();
}

// The second queue moves only while the first is empty. Removal takes a quant of its own: a
// request that finishes in quant 10 leaves in quant 11, and the next in that queue takes its first
// step in quant 12.
void BuildingSpawnPlaceFinder::Quant(unsigned) {
    Queue& queue = !m_first.empty() ? m_first : m_second;
    if (queue.empty()) return;
    if (!queue.front()->Done()) {
        queue.front()->Step();
        return;
    }
    queue.erase(queue.begin());
}

// Destroying the requests deletes their remaining probes; no callback is called.
void BuildingSpawnPlaceFinder::Clear() {
    m_first.clear();
    m_second.clear();
}

void BuildingSpawnPlaceFinder::Destroy() { Clear(); }

void BuildingSpawnPlaceFinder::StoreTo(xIo::xSdl::eWriter& writer, int) { SpawnCandidateTable::ForQueue(0).Save(writer); }

void BuildingSpawnPlaceFinder::LoadFrom(xIo::xSdl::eReader& reader, int) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named() || item.Token() != "candidates") return;
        item.consumed = 1;
        SpawnCandidateTable::ForQueue(0).Load(item.reader);
    });
}

}  // namespace Game
