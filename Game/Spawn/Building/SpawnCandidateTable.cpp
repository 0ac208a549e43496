#include "Game/Spawn/Building/SpawnCandidateTable.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/PeerLocal.h"
#include "engine/core/Random.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {
constexpr double SPIRAL_STEP_DEGREES = 0.5;
constexpr double DEGREES_PER_TURN = 360.0;
constexpr double RADIANS_PER_DEGREE = 3.14159265358979323846 / 180.0;
constexpr std::size_t CELLS_PER_LINE = 32;
}  // namespace

SpawnCandidateTable& SpawnCandidateTable::ForQueue(int queue) {
    // The running game's own, which the peers a test plays in one process share as they share the
    // level it was made from; a game read aside (a save checked before a load) keeps its own.
    static std::array<SpawnCandidateTable, 2> tables;
    static xCore::ePeerLocal<std::array<SpawnCandidateTable, 2>> aside;
    std::array<SpawnCandidateTable, 2>& chosen = xCore::SeparatePeer() ? aside.Get() : tables;
    return chosen[queue == 0 ? 0 : 1];
}

void SpawnCandidateTable::ClearAll() {
    ForQueue(0).Clear();
    ForQueue(1).Clear();
}

void SpawnCandidateTable::Clear() {
    m_count = 0;
    m_built = false;
}

void SpawnCandidateTable::Build() {
    m_count = 0;
    // The spiral passes each cell many times; a cell joins the table the first time.
    std::set<Cell> taken;
    for (double t = 0.0; m_count < CAPACITY; t += SPIRAL_STEP_DEGREES) {
        const double angle = t * RADIANS_PER_DEGREE;
        const Cell cell{static_cast<int>(std::floor(t * std::cos(angle) / DEGREES_PER_TURN)),
                        static_cast<int>(std::floor(t * std::sin(angle) / DEGREES_PER_TURN))};
        if (taken.insert(cell).second) m_cells[m_count++] = cell;
    }
    m_built = true;
}

void SpawnCandidateTable::Shuffle(float parts, xRnd::eGenerator& generator) {
    // A part count from the console that is no positive number, or so large that the parts hold
    // no cell, shuffles nothing.
    if (!(parts > 0.0f) || !std::isfinite(parts)) return;
    const std::size_t size = static_cast<std::size_t>(static_cast<double>(m_count) / static_cast<double>(parts));
    if (size == 0) return;
    for (std::size_t k = 0; static_cast<float>(k) < parts; ++k) {
        const std::size_t first = std::min(k * size, m_count);
        const std::size_t last = std::min((k + 1) * size, m_count);
        if (first >= last) break;
        for (std::size_t i = 1; i < last - first; ++i) {
            const std::size_t j = generator.Rand(static_cast<uint32_t>(i + 1));
            std::swap(m_cells[first + i], m_cells[first + j]);
        }
    }
}

void SpawnCandidateTable::Save(xIo::xSdl::eWriter& writer) const {
    if (!m_built) return;
    SpawnCandidateTable spiral;
    spiral.Build();
    std::map<Cell, int> index;
    for (std::size_t i = 0; i < spiral.m_count; ++i) index.emplace(spiral.m_cells[i], static_cast<int>(i));
    writer.begb("candidates");
    for (std::size_t i = 0; i < m_count; ++i) {
        if (i % CELLS_PER_LINE == 0) writer << xIo::xSdl::endl;
        writer << index.at(m_cells[i]);
    }
    writer << xIo::xSdl::endl;
    writer.endbl();
}

void SpawnCandidateTable::Load(xIo::xSdl::eReader& reader) {
    SpawnCandidateTable spiral;
    spiral.Build();
    std::vector<bool> taken(spiral.m_count, false);
    std::size_t count = 0;
    std::array<Cell, CAPACITY> cells{};
    while (!reader.End()) {
        int index = -1;
        reader >> index;
        if (count >= CAPACITY) reader.Fail("candidates: more than " + std::to_string(CAPACITY) + " cells");
        if (index < 0 || static_cast<std::size_t>(index) >= spiral.m_count || taken[static_cast<std::size_t>(index)])
            reader.Fail("candidates: cell " + std::to_string(index) + " is no cell of the spiral or is given twice");
        taken[static_cast<std::size_t>(index)] = true;
        cells[count++] = spiral.m_cells[static_cast<std::size_t>(index)];
    }
    if (count != spiral.m_count) reader.Fail("candidates: " + std::to_string(count) + " cells instead of " + std::to_string(spiral.m_count));
    m_cells = cells;
    m_count = count;
    m_built = true;
}

}  // namespace Game
