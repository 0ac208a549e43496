#include "Game/FogOfWar/ZQFogmap.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Stream.h"
#include "engine/scene/Clipper.h"

namespace Game {

namespace {

// Far enough outside the map that any span computed from it stays within int.
constexpr float FAR_CELL = 1 << 20;

int TruncCell(float value) {
    if (std::isnan(value)) return static_cast<int>(FAR_CELL);
    return static_cast<int>(std::clamp(value, -FAR_CELL, FAR_CELL));
}

int FloorDiv(int value, int by) { return value / by; }  // toward zero, as the block ranges want

}  // namespace

ZQFogmap::ZQFogmap() : m_cells(static_cast<size_t>(SIZE * SIZE), 0) {
    if (const xScene::eClipper* clipper = xScene::ClipperCommon())
        SetBounds(clipper->X0(), clipper->Y0(), clipper->X1(), clipper->Y1());
}

void ZQFogmap::SetBounds(float minX, float minY, float maxX, float maxY) {
    m_minX = minX;
    m_minY = minY;
    m_maxX = maxX;
    m_maxY = maxY;
}

void ZQFogmap::Reset() {
    std::fill(m_cells.begin(), m_cells.end(), 0);
    m_counters.fill(0);
}

int ZQFogmap::Column(float x) const { return TruncCell((x - m_minX) / (m_maxX - m_minX) * SIZE); }
int ZQFogmap::Row(float y) const { return TruncCell((y - m_minY) / (m_maxY - m_minY) * SIZE); }

bool ZQFogmap::CellOf(const Vec3& point, int& index) const {
    const int cx = Column(point.x);
    const int cy = Row(point.y);
    if (static_cast<unsigned>(cx) >= SIZE || static_cast<unsigned>(cy) >= SIZE) return false;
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
    if (x1 <= x0 || y1 <= y0) return;
    const float sx = 2.0f * radius / static_cast<float>(x1 - x0);
    const float sy = 2.0f * radius / static_cast<float>(y1 - y0);
    const double r2 = static_cast<double>(radius) * radius;

    const int bxEnd = std::min(FloorDiv(x1, BLOCK) + 1, BLOCKS);
    const int byEnd = std::min(FloorDiv(y1, BLOCK) + 1, BLOCKS);
    for (int bx = std::max(FloorDiv(x0, BLOCK), 0); bx < bxEnd; ++bx) {
        for (int by = std::max(FloorDiv(y0, BLOCK), 0); by < byEnd; ++by) {
            uint32_t& counter = m_counters[static_cast<size_t>(bx * BLOCKS + by)];
            if (counter >= FULL_BLOCK) continue;
            const int xEnd = std::min(bx * BLOCK + BLOCK, x1);
            const int yEnd = std::min(by * BLOCK + BLOCK, y1);
            // The offsets are whole cells scaled to world units, truncated; in doubles so that a
            // huge radius cannot overflow them.
            for (int x = std::max(bx * BLOCK, x0); x < xEnd; ++x) {
                const double a = std::trunc(static_cast<double>(static_cast<float>(x - cx) * sx));
                for (int y = std::max(by * BLOCK, y0); y < yEnd; ++y) {
                    uint8_t& cell = m_cells[static_cast<size_t>(x * SIZE + y)];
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
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (m_cells[i] != 0) bytes[i / 8] |= static_cast<uint8_t>(0x80u >> (i % 8));
    stream.Write(bytes.data(), bytes.size());
}

bool ZQFogmap::ReadBits(xIo::eStream& stream, bool msbFirst) {
    std::vector<uint8_t> bytes(FILE_BYTES, 0);
    if (stream.Read(bytes.data(), bytes.size()) != bytes.size()) {
        Reset();
        return false;
    }
    m_counters.fill(0);
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const unsigned bit = msbFirst ? 0x80u >> (i % 8) : 1u << (i % 8);
        const uint8_t open = (bytes[i / 8] & bit) != 0 ? 1 : 0;
        m_cells[i] = open;
        if (open) ++m_counters[(i / SIZE / BLOCK) * BLOCKS + (i % SIZE) / BLOCK];
    }
    return true;
}

}  // namespace Game
