/*
 * Keeps one kingdom's grid of opened cells and turns circles in world units into cells of it.
 * Points pass through Column and Row to a cell index that the queries, the opening and the file
 * bits share. OpenCircle and ReadBits keep each block counter equal to the number of open cells in
 * its block, and OpenCircle relies on that to skip full blocks. Scene quants drive a discovery in
 * two steps: pieces queued in one pass are tested in the next, when other openings may have
 * reached them.
 */
#include "Game/FogOfWar/ZQFogmap.h"

#include <algorithm>
#include <cmath>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Buildings/BuildingPiece.h"
#include "Game/FogOfWar/FogOpening.h"
#include "Game/Nationality/EntityNationality.h"
#include "engine/core/Event.h"
#include "engine/core/PeerLocal.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/Zones.h"
#include "engine/geometry/BoundingObject.h"
#include "engine/io/Stream.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Fog.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"

namespace Game {

namespace {

// Far enough outside the map that any span computed from it stays within int.
constexpr float FAR_CELL = 1 << 20;

int TruncCell(float value) {
    if (std::isnan(value)) return static_cast<int>(FAR_CELL);
    return static_cast<int>(std::clamp(value, -FAR_CELL, FAR_CELL));
}

// For -5 by 32 this gives 0, not -1. A span ending below the map can therefore still visit block
// 0, where the cell loop from 0 up to -5 is empty.
int FloorDiv(int value, int by) { return value / by; }  // toward zero, as the block ranges want

bool FogEnabled() {
    const xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    return fog && fog->Enabled();
}

// Half the diagonal of the entity's "build_area" box (another shape: its bounding radius); false
// without such an area.
bool BuildAreaReach(const xEntity::eEntity* entity, float& reach) {
    const xEntity::eZones* zones = xEntity::Zones(entity);
    const xGeometry::eBoundingObject* area = zones ? zones->GetArea(eTag("build_area")) : nullptr;
    if (!area) return false;
    // Box extents of 3 and 4 give a reach of 5, so the circle also covers the corners.
    if (const auto* box = dynamic_cast<const xGeometry::eBoundingObb2*>(area))
        reach = std::sqrt(box->extent.x * box->extent.x + box->extent.y * box->extent.y);
    else
        reach = area->Radius();
    return true;
}

}  // namespace

ZQFogmap::ZQFogmap() : m_cells(static_cast<size_t>(SIZE * SIZE), 0), m_peer(xCore::CurrentPeer()) {
    SetHandler(xScene::EV_QUANT, true);
    SetHandler(xEntity::EVENT_ENTITY_REMOVED, true);
    // Without a clipper the bounds stay zero; the divisions in Column and Row then give infinity
    // or NaN, which TruncCell turns into numbers far outside the grid.
    if (const xScene::eClipper* clipper = xScene::ClipperCommon())
        SetBounds(clipper->X0(), clipper->Y0(), clipper->X1(), clipper->Y1());
}

ZQFogmap::ZQFogmap(const ZQFogmap& other)
    : eEventable(other),
      m_cells(other.m_cells),
      m_counters(other.m_counters),
      m_minX(other.m_minX),
      m_minY(other.m_minY),
      m_maxX(other.m_maxX),
      m_maxY(other.m_maxY),
      m_kingdom(other.m_kingdom),
      m_humanPlayer(other.m_humanPlayer),
      m_pending(other.m_pending),
      m_discoveryTimer(other.m_discoveryTimer),
      m_peer(other.m_peer) {
    SetHandler(xScene::EV_QUANT, true);
    // The copied queue holds raw entity pointers, so the copy must hear removals itself to blank
    // its own entries.
    SetHandler(xEntity::EVENT_ENTITY_REMOVED, true);
}

void ZQFogmap::SetBounds(float minX, float minY, float maxX, float maxY) {
    m_minX = minX;
    m_minY = minY;
    m_maxX = maxX;
    m_maxY = maxY;
}

void ZQFogmap::Reset() {
    m_pending.clear();
    std::fill(m_cells.begin(), m_cells.end(), 0);
    // The counters must fall together with the cells: a counter left at FULL_BLOCK would make
    // OpenCircle skip a block that is fogged again.
    m_counters.fill(0);
}

int ZQFogmap::Column(float x) const { return TruncCell((x - m_minX) / (m_maxX - m_minX) * SIZE); }
int ZQFogmap::Row(float y) const { return TruncCell((y - m_minY) / (m_maxY - m_minY) * SIZE); }

bool ZQFogmap::CellOf(const Vec3& point, int& index) const {
    const int cx = Column(point.x);
    const int cy = Row(point.y);
    // The cast turns a negative number into a huge unsigned one, so one comparison per axis
    // rejects both sides of the range.
    if (static_cast<unsigned>(cx) >= SIZE || static_cast<unsigned>(cy) >= SIZE) return false;
    // Column 2, row 3 gives 2 * 512 + 3 = 1027.
    index = cx * SIZE + cy;
    return true;
}

bool ZQFogmap::IsFogged(const Vec3& point) const {
    int index = 0;
    return !CellOf(point, index) || m_cells[static_cast<size_t>(index)] == 0;
}

void ZQFogmap::OpenCircle(const Vec3& centre, float radius) {
    const int cx = Column(centre.x);
    const int cy = Row(centre.y);
    const int x0 = Column(centre.x - radius);
    const int x1 = Column(centre.x + radius);
    const int y0 = Row(centre.y - radius);
    const int y1 = Row(centre.y + radius);
    // Besides dropping circles too narrow to span a cell, this keeps the two divisions below from
    // dividing by zero.
    if (x1 <= x0 || y1 <= y0) return;
    // World units per cell, taken from the circle's own span: radius 10 over 5 columns gives 4.
    // With 4 on both axes, an offset of 2 columns and 1 row gives 64 + 16 = 80, within 100, and
    // opens; 3 columns give 144 and stay closed.
    const float sx = 2.0f * radius / static_cast<float>(x1 - x0);
    const float sy = 2.0f * radius / static_cast<float>(y1 - y0);
    const double r2 = static_cast<double>(radius) * radius;

    // The end is exclusive and capped at the grid: x1 = 70 gives 70 / 32 + 1 = 3, so block 2 is
    // the last one visited.
    const int bxEnd = std::min(FloorDiv(x1, BLOCK) + 1, BLOCKS);
    const int byEnd = std::min(FloorDiv(y1, BLOCK) + 1, BLOCKS);
    for (int bx = std::max(FloorDiv(x0, BLOCK), 0); bx < bxEnd; ++bx) {
        for (int by = std::max(FloorDiv(y0, BLOCK), 0); by < byEnd; ++by) {
            uint32_t& counter = m_counters[static_cast<size_t>(bx * BLOCKS + by)];
            if (counter >= FULL_BLOCK) continue;
            // Clipped to both the block and the circle's span; column x1 itself is left out.
            const int xEnd = std::min(bx * BLOCK + BLOCK, x1);
            const int yEnd = std::min(by * BLOCK + BLOCK, y1);
            // The offsets are whole cells scaled to world units, truncated; in doubles so that a
            // huge radius cannot overflow them.
            for (int x = std::max(bx * BLOCK, x0); x < xEnd; ++x) {
                const double a = std::trunc(static_cast<double>(static_cast<float>(x - cx) * sx));
                for (int y = std::max(by * BLOCK, y0); y < yEnd; ++y) {
                    uint8_t& cell = m_cells[static_cast<size_t>(x * SIZE + y)];
                    // Skipping open cells also keeps the counter true, since a cell is counted
                    // only when it changes from closed to open.
                    if (cell != 0) continue;
                    const double b = std::trunc(static_cast<double>(static_cast<float>(y - cy) * sy));
                    if (a * a + b * b <= r2) {
                        cell = 1;
                        ++counter;
                    }
                }
            }
        }
    }
}

void ZQFogmap::WriteBits(xIo::eStream& stream) const {
    std::vector<uint8_t> bytes(FILE_BYTES, 0);
    // Cell 10 goes to byte 1 with mask 0x80 >> 2 = 0x20.
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (m_cells[i] != 0) bytes[i / 8] |= static_cast<uint8_t>(0x80u >> (i % 8));
    stream.Write(bytes.data(), bytes.size());
}

bool ZQFogmap::ReadBits(xIo::eStream& stream, bool msbFirst) {
    std::vector<uint8_t> bytes(FILE_BYTES, 0);
    // A short read also empties the pending queue, through Reset; a full read leaves the queue
    // alone.
    if (stream.Read(bytes.data(), bytes.size()) != bytes.size()) {
        Reset();
        return false;
    }
    m_counters.fill(0);
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const unsigned bit = msbFirst ? 0x80u >> (i % 8) : 1u << (i % 8);
        const uint8_t open = (bytes[i / 8] & bit) != 0 ? 1 : 0;
        m_cells[i] = open;
        // Recovers the block from the index: cell 20550 is column 40, row 70, hence block 1, 2 and
        // counter 1 * 16 + 2 = 18.
        if (open) ++m_counters[(i / SIZE / BLOCK) * BLOCKS + (i % SIZE) / BLOCK];
    }
    return true;
}

bool ZQFogmap::FogApplies() const { return m_humanPlayer && FogEnabled(); }

void ZQFogmap::HandleEvent(const eEvent& event) {
    if (event.Id() == xScene::EV_QUANT) {
        // The timer is asked last, so only quants of this map's own peer in game mode reach it.
        if (xCore::CurrentPeer() == m_peer && xScene::eScene::the && xScene::eScene::the->GameMode() &&
            m_discoveryTimer.Elapsed(DISCOVERY_PERIOD))
            Discover();
    } else if (event.Id() == xEntity::EVENT_ENTITY_REMOVED) {
        const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
        if (!data || !data->Entity()) return;
        // Every entry of it: a piece listed twice must not leave a dangling one behind.
        std::replace(m_pending.begin(), m_pending.end(), data->Entity(), static_cast<xEntity::eEntity*>(nullptr));
    }
}

void ZQFogmap::Discover() {
    // The order matters: the previous pass's queue is used before it is cleared, and buildings
    // still hidden are then queued afresh.
    OpenPendingBuildings();
    m_pending.clear();
    QueueHiddenForeignPieces();
}

void ZQFogmap::OpenPendingBuildings() {
    if (m_pending.empty()) return;
    const bool applies = FogApplies();
    // Opening goes through the kingdom's own descriptor (its diplomacy decides who else sees).
    const KingdomDescriptor kingdom(m_kingdom, m_humanPlayer);
    // By index: a removal heard meanwhile only blanks an entry.
    for (size_t i = 0; i < m_pending.size(); ++i) {
        xEntity::eEntity* entity = m_pending[i];
        // The test uses the queued piece's own position, while the circle below is centred on the
        // building that owns it.
        if (!entity || (applies && IsFogged(entity->Position()))) continue;
        if (const BuildingPiece* piece = BuildingPiece::FromEntity(entity)) {
            entity = piece->OwnerBuilding();
            if (!entity) continue;
        }
        float reach = 0.0f;
        if (BuildAreaReach(entity, reach)) OpenFogForKingdom(entity->Position(), reach, kingdom);
    }
}

void ZQFogmap::QueueHiddenForeignPieces() {
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer || !FogApplies()) return;
    for (xEntity::eEntity* entity : observer->GetBuildings()) {
        // Only the building's centre decides here: once that is open, its pieces are no longer
        // queued, even if some still lie in fog.
        if (!entity || !IsFogged(entity->Position())) continue;
        const EntityNationality* nationality = EntityNationality::Find(entity);
        const Building* building = Building::FromEntity(entity);
        if (!nationality || !building || nationality->GetFatherland().GetName() == m_kingdom) continue;
        for (const auto& [id, piece] : building->CurrentPieces())
            if (piece) m_pending.push_back(piece);
    }
}

}  // namespace Game
