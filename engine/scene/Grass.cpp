/*
 * Keeps a grid of grass densities in one row-by-row array and moves it to and from the map block.
 * LoadIt gathers the size and the densities item by item and builds the grid on the last one.
 * Cells outside the grid read as 0 and ignore writes.
 */
#include "engine/scene/Grass.h"

#include <cmath>

#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace xScene {

eExtender::eIR_Info eGrassManager::static_info;

eGrassManager* eGrassManager::Get() { return SE_Get<eGrassManager>(static_info); }

eGrassManager::eCell eGrassManager::WorldToCell(const Vec2& p) const {
    // floor keeps negative positions out of cell 0: with 4-unit cells, x = -1 gives cell -1, where
    // a plain cast would give 0.
    return {static_cast<int>(std::floor(p.x / m_cell)), static_cast<int>(std::floor(p.y / m_cell))};
}

int eGrassManager::Density(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_nx || y >= m_ny) return 0;
    // With 10 cells a row, cell (3, 2) is entry 2 * 10 + 3 = 23.
    return m_density[static_cast<size_t>(y * m_nx + x)];
}

void eGrassManager::SetDensity(int x, int y, int density) {
    if (x < 0 || y < 0 || x >= m_nx || y >= m_ny) return;
    m_density[static_cast<size_t>(y * m_nx + x)] = static_cast<uint8_t>(density < 0 ? 0 : density > 255 ? 255 : density);
}

void eGrassManager::Store(xIo::xSdl::eWriter& w, const eResource* prototype) {
    eExtender::Store(w, prototype);
    if (!Active()) return;
    w["cell"] << m_cell << xIo::xSdl::endl;
    w["size"] << m_nx << m_ny << xIo::xSdl::endl;
    w["density"];
    for (uint8_t d : m_density) w << static_cast<int>(d);
    w << xIo::xSdl::endl;
}

void eGrassManager::LoadIt(xIo::xSdl::eReaderIterator& it) {
    xIo::xSdl::eReader& r = it.reader;
    if (it.First()) m_read.clear();
    if (it.Named()) {
        it.consumed = 1;
        if (it.Token() == "cell") {
            r >> m_cell;
            if (!(m_cell > 0.0f)) r.Fail("grass: \"cell\" must be above 0");
        } else if (it.Token() == "size") {
            r >> m_nx >> m_ny;
            if (m_nx < 1 || m_ny < 1 || m_nx > 4096 || m_ny > 4096) r.Fail("grass: \"size\" must be 1..4096 cells each way");
        } else if (it.Token() == "density") {
            while (!r.End()) {
                int d = 0;
                r >> d;
                if (d < 0 || d > 255) r.Fail("grass: a density outside 0..255");
                if (m_read.size() > 4096u * 4096u) r.Fail("grass: too many densities");
                m_read.push_back(d);
            }
        } else {
            // An unknown name is left unconsumed for the base LoadIt below.
            it.consumed = 0;
        }
    }
    // The number of values is checked only here, because "size" may follow "density" in the block.
    // A 3 by 2 grid takes either one value, spread over all cells, or six. While m_nx is still 0,
    // no grid is built.
    if (it.Last() && m_nx > 0) {
        const size_t count = static_cast<size_t>(m_nx) * static_cast<size_t>(m_ny);
        if (m_read.size() != 1 && m_read.size() != count)
            r.Fail("grass: \"density\" holds " + std::to_string(m_read.size()) + " values, one or " +
                   std::to_string(count) + " expected");
        m_density.assign(count, 0);
        for (size_t i = 0; i < count; ++i) m_density[i] = static_cast<uint8_t>(m_read.size() == 1 ? m_read[0] : m_read[i]);
        m_read.clear();
    }
    eExtender::LoadIt(it);
}

}  // namespace xScene
