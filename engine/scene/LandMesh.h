#pragma once
// The landscape mesh the renderer would draw, made from the height map: one vertex per node, at
// (x, -y, z) (the mesh's y axis runs opposite to the world's), two triangles per cell. The game
// shapes it while it holds the lock: vertex heights it writes are recorded as changed and the mesh
// marks itself changed. Nothing is drawn, so the height map is not touched by it.
#include <vector>

#include "engine/geometry/Vec3.h"

namespace xScene::xLand {

class eHeightmap;

class eLandMesh {
public:
    void Build(const eHeightmap& heightmap);

    // Writing needs the lock; false when it is held already.
    bool Lock();
    void Unlock() { m_locked = false; }
    bool Locked() const { return m_locked; }

    int VertexCount() const { return static_cast<int>(m_vertices.size()); }
    const Vec3& Vertex(int index) const { return m_vertices[static_cast<size_t>(index)]; }
    // Writes a vertex's height (while locked; false otherwise or out of range) and records it.
    bool SetVertexZ(int index, float z);
    const std::vector<int>& Indices() const { return m_indices; }
    // The vertices written since the mesh was built, in order, each once.
    const std::vector<int>& ChangedVertices() const { return m_changed; }
    bool Changed() const { return !m_changed.empty(); }

private:
    std::vector<Vec3> m_vertices;
    std::vector<int> m_indices;
    std::vector<int> m_changed;
    std::vector<bool> m_isChanged;
    bool m_locked = false;
};

}  // namespace xScene::xLand
