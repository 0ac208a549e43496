/*
 * Reads and writes the land's text block and answers ground queries for the current scene. LoadIt
 * runs once per step of the block: the first step resets the scratch fields, named items fill them
 * in whatever order the keys come, and the last step checks them against each other before it
 * fills the height map and builds the mesh. Store writes the same keys, so its output reads back
 * through LoadIt.
 */
#include "engine/scene/Land.h"

#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace xScene {

namespace xLand {

using xIo::xSdl::endl;

eExtender::eIR_Info eLand::static_info;

eLand* eLand::Get() { return SE_Get<eLand>(static_info); }

void eLand::Store(xIo::xSdl::eWriter& w, const eResource* prototype) {
    eExtender::Store(w, prototype);
    w["height"] << m_height << endl;
    if (!m_map.Empty()) {
        w["size"] << m_map.NodesX() << m_map.NodesY() << endl;
        w["cell"] << m_map.Cell() << endl;
        w["heights"];
        for (int y = 0; y < m_map.NodesY(); ++y) {
            // Raw node values go out as integers, not altitudes, with x running fastest: the order
            // LoadIt indexes them in.
            for (int x = 0; x < m_map.NodesX(); ++x) w << static_cast<int>(m_map.NodeValue(x, y));
        }
        w << endl;
    }
    if (m_hasWater) w["water"] << m_water << endl;
}

void eLand::LoadIt(xIo::xSdl::eReaderIterator& it) {
    xIo::xSdl::eReader& r = it.reader;
    if (it.First()) {
        m_nx = m_ny = 0;
        m_cell = 0.0f;
        m_heights.clear();
    }
    if (it.Named()) {
        const std::string& key = it.Token();
        // Claimed up front; the final else gives an unknown key back before the base class's
        // LoadIt gets its turn.
        it.consumed = 1;
        if (key == "height") {
            r >> m_height;
        } else if (key == "size") {
            r >> m_nx >> m_ny;
            if (m_nx < 2 || m_ny < 2 || m_nx > 4096 || m_ny > 4096)
                r.Fail("land: \"size\" must be 2..4096 nodes each way");
        } else if (key == "cell") {
            r >> m_cell;
            // The negated form also refuses a NaN, which fails both comparisons.
            if (!(m_cell > 0.0f && m_cell < 1e6f)) r.Fail("land: \"cell\" must be above 0");
        } else if (key == "heights") {
            while (!r.End()) {
                int value = 0;
                r >> value;
                if (value < -32768 || value > 32767) r.Fail("land: a value of \"heights\" is outside -32768..32767");
                if (m_heights.size() > 4096u * 4096u) r.Fail("land: too many \"heights\"");
                m_heights.push_back(value);
            }
        } else if (key == "water") {
            float level = 0.0f;
            r >> level;
            SetWater(true, level);
        } else {
            it.consumed = 0;
        }
    }
    if (it.Last()) {
        // Any one of the three keys demands the other two; with none of them the height map is
        // left as it was.
        const bool grid = m_nx > 0 || m_cell > 0.0f || !m_heights.empty();
        if (grid) {
            if (m_nx == 0) r.Fail("land: \"heights\" without \"size\"");
            if (m_cell <= 0.0f) r.Fail("land: a height map without \"cell\"");
            if (m_heights.size() != static_cast<size_t>(m_nx) * static_cast<size_t>(m_ny))
                r.Fail("land: \"heights\" holds " + std::to_string(m_heights.size()) + " values, \"size\" asks for " +
                       std::to_string(m_nx * m_ny));
            m_map.Resize(m_nx, m_ny, m_cell);
            for (int y = 0; y < m_ny; ++y) {
                // Row by row: with m_nx = 9, node (2, 1) takes value 11. The range check on
                // reading makes the cast lossless.
                for (int x = 0; x < m_nx; ++x)
                    m_map.SetNodeValue(x, y, static_cast<int16_t>(m_heights[static_cast<size_t>(y * m_nx + x)]));
            }
            m_heights.clear();
        }
        // Runs without a grid too, so the mesh follows whatever m_map now holds.
        m_mesh.Build(m_map);
    }
    eExtender::LoadIt(it);
}

eType TypeByPos(const Vec3& position) {
    const eLand* land = eLand::Get();
    return land ? land->TypeAt(position.XY()) : eType::Ground;
}

}  // namespace xLand

float LandAltitude(float x, float y) {
    const xLand::eLand* land = xLand::eLand::Get();
    return land ? land->Altitude({x, y}) : 0.0f;
}

Vec3 LandNormal(const Vec3& point) {
    const xLand::eLand* land = xLand::eLand::Get();
    return land ? land->Normal(point.XY()) : Vec3::K;
}

}  // namespace xScene
