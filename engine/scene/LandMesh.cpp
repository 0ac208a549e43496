/*
 * Turns the height map into a vertex array and a triangle index list, then records edits to the
 * heights. Build starts afresh, dropping the lock and the change record, so a caller must lock
 * again before writing.
 */
#include "engine/scene/LandMesh.h"

#include "engine/scene/Heightmap.h"

namespace xScene::xLand {

void eLandMesh::Build(const eHeightmap& map) {
    m_vertices.clear();
    m_indices.clear();
    m_changed.clear();
    m_locked = false;
    if (map.Empty()) {
        m_isChanged.clear();
        return;
    }
    const int nx = map.NodesX();
    const int ny = map.NodesY();
    for (int y = 0; y < ny; ++y) {
        for (int x = 0; x < nx; ++x) {
            const Vec2 p = map.NodeToPlain(x, y);
            m_vertices.emplace_back(p.x, -p.y, map.NodeAltitude(x, y));
        }
    }
    for (int y = 0; y + 1 < ny; ++y) {
        for (int x = 0; x + 1 < nx; ++x) {
            const int a = y * nx + x;
            const int b = a + 1;
            const int c = a + nx;
            const int d = c + 1;
            // With nx = 3 the first cell has corners 0, 1, 3, 4 and gives triangles 0 1 4 and 0 4
            // 3.
            m_indices.insert(m_indices.end(), {a, b, d, a, d, c});
        }
    }
    m_isChanged.assign(m_vertices.size(), false);
}

bool eLandMesh::Lock() {
    if (m_locked) return false;
    m_locked = true;
    return true;
}

bool eLandMesh::SetVertexZ(int index, float z) {
    if (!m_locked || index < 0 || index >= VertexCount()) return false;
    m_vertices[static_cast<size_t>(index)].z = z;
    // The flag keeps m_changed free of duplicates without searching it.
    if (!m_isChanged[static_cast<size_t>(index)]) {
        m_isChanged[static_cast<size_t>(index)] = true;
        m_changed.push_back(index);
    }
    return true;
}

}  // namespace xScene::xLand
