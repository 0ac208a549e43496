#pragma once
// The logical fog map of one kingdom, held inside the kingdom: 512 x 512 cells over the map's
// rectangle that only ever open (0 fogged, 1 open), with a counter of open cells per block of
// 32 x 32 cells so that opening skips full blocks.
//
// The cell of a world point: column cx = trunc((x - minX) / (maxX - minX) * 512), row cy likewise
// in y, truncated toward zero; cell index cx * 512 + cy (x major). A column or row outside 0..511
// (maxX itself gives 512) lies outside the map. The bounds are the scene's clipper rectangle,
// copied when the map is made; a map without a rectangle of area has every point outside.
//
// The map also discovers foreign buildings: twice a second of game time (in game mode) it queues
// the pieces of every other kingdom's building whose centre it has not seen, and at the next pass
// opens, for its kingdom, the whole build area of each building one of whose queued pieces now
// stands in an open cell. A map of a kingdom no human plays (or with the fog off) opens whatever it
// had queued and queues nothing. A deleted piece's entry is blanked at once, so a pass never
// touches it.
#include <array>
#include <cstdint>
#include <vector>

#include "Game/EntityExtenders/QuantTimer.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/Eventable.h"
#include "engine/core/Tag.h"
#include "engine/geometry/Vec3.h"

namespace xIo {
class eStream;
}
namespace xEntity {
class eEntity;
}

namespace Game {

class ZQFogmap : public eEventable {
public:
    // Cells per side.
    static constexpr int SIZE = 512;
    static constexpr int BLOCK = 32;
    static constexpr int BLOCKS = SIZE / BLOCK;
    static constexpr uint32_t FULL_BLOCK = BLOCK * BLOCK;
    // One kingdom's part of the fog file: a bit per cell.
    static constexpr int FILE_BYTES = SIZE * SIZE / 8;
    // Seconds of game time between two discovery passes.
    static constexpr float DISCOVERY_PERIOD = 0.5f;

    // All fogged; the bounds from the current scene's clipper (none: nothing lies inside).
    // Listens to the scene's steps and to entity removals.
    ZQFogmap();
    // A copy listens too (a plain eEventable copy would not).
    ZQFogmap(const ZQFogmap& other);
    ZQFogmap& operator=(const ZQFogmap&) = default;

    // Copies the kingdom's name tag and human-player flag.
    void SetKingdom(const KingdomDescriptor& kingdom) {
        m_kingdom = kingdom.GetName();
        m_humanPlayer = kingdom.IsHumanPlayer();
    }
    eTag Kingdom() const { return m_kingdom; }
    bool HumanPlayer() const { return m_humanPlayer; }

    void SetBounds(float minX, float minY, float maxX, float maxY);
    // Every cell fogged, every counter 0, nothing pending.
    void Reset();

    // Column and row of a world coordinate, truncated toward zero (not clamped; far-off or
    // undefined values give a number well outside the map).
    int Column(float x) const;
    int Row(float y) const;
    // Whether the point's cell lies on the map; its index then goes to `index`.
    bool CellOf(const Vec3& point, int& index) const;
    // Fogged: outside the map, or its cell is closed.
    bool IsFogged(const Vec3& point) const;
    bool IsOpenCell(int cx, int cy) const { return m_cells[static_cast<size_t>(cx * SIZE + cy)] != 0; }
    uint32_t BlockCount(int bx, int by) const { return m_counters[static_cast<size_t>(bx * BLOCKS + by)]; }

    // Opens the cells whose offset from the centre's cell, scaled to world units by the circle's
    // own span, lies within the radius. A circle narrower than one cell opens nothing.
    void OpenCircle(const Vec3& centre, float radius);

    // The cells as bits, cell index order, the first cell in the most significant bit of the
    // first byte.
    void WriteBits(xIo::eStream& stream) const;
    // Sets every cell from the stream's next FILE_BYTES bytes (most or least significant bit
    // first) and recounts the blocks. False when the stream holds fewer bytes: the map is then
    // all fogged.
    bool ReadBits(xIo::eStream& stream, bool msbFirst);

    // The pieces queued for discovery; a deleted one's entry is null.
    const std::vector<xEntity::eEntity*>& Pending() const { return m_pending; }
    // The discovery's phase and queue as a saved game keeps them (FogOfWar's state block).
    AI::QuantTimer& DiscoveryTimer() { return m_discoveryTimer; }
    void SetPending(std::vector<xEntity::eEntity*> pending) { m_pending = std::move(pending); }
    // One discovery pass: opens the buildings of the pending pieces that may be seen, then queues
    // the pieces of the foreign buildings still hidden.
    void Discover();

    void HandleEvent(const eEvent& event) override;

private:
    void OpenPendingBuildings();
    void QueueHiddenForeignPieces();
    // Open fog cells count (and queueing happens) only on a human's map with the fog on.
    bool FogApplies() const;

    std::vector<uint8_t> m_cells;
    std::array<uint32_t, BLOCKS * BLOCKS> m_counters{};
    float m_minX = 0.0f, m_minY = 0.0f, m_maxX = 0.0f, m_maxY = 0.0f;
    eTag m_kingdom;
    bool m_humanPlayer = false;
    std::vector<xEntity::eEntity*> m_pending;
    AI::QuantTimer m_discoveryTimer{"Fog map discovery timer"};
    // The peer whose scene holds the map: events are heard process-wide, so another peer's steps
    // are not this map's.
    int m_peer;
};

}  // namespace Game
