/*
 * Keeps the count of mesh quads in use against a fixed budget, and records sprite draws as text
 * lines. AllocateMesh raises the shared count and the mesh's destructor lowers it, so a mesh
 * closed into a primitive holds its quads until that primitive drops it.
 */
#include "engine/render/SpriteMesh.h"

#include "engine/render/DrawLog.h"
#include "engine/render/Sprite.h"

namespace xRender {

namespace {
int used = 0;  // quads held by the meshes alive
}  // namespace

eSpriteMesh::~eSpriteMesh() { used -= m_quads; }

int AvailableMeshQuads() { return MAX_MESH_QUADS - used; }
int MaxMeshQuads() { return MAX_MESH_QUADS; }

std::unique_ptr<eSpriteMesh> AllocateMesh(int quads) {
    // With 16380 quads in use, a request for 4 succeeds and one for 5 gives null.
    if (quads < 1 || quads > AvailableMeshQuads()) return nullptr;
    used += quads;
    return std::unique_ptr<eSpriteMesh>(new eSpriteMesh(quads));
}

void ePrimitive::Prepare(const xSprite::eSprite* sprite, std::string operation, const Matrix44& matrix) {
    m_sprite = sprite;
    m_operation = std::move(operation);
    m_matrix = matrix;
}

void ePrimitive::Close(std::unique_ptr<eSpriteMesh> mesh) { m_mesh = std::move(mesh); }

void ePrimitive::Execute() const {
    // A sprite made by size has an empty name and is logged under a placeholder.
    const std::string texture = !m_sprite ? "null" : m_sprite->Name().empty() ? "<sized>" : m_sprite->Name();
    std::string line = "dev DrawPrimitive " + m_operation + " " + texture + " " + std::to_string(m_mesh ? m_mesh->Quads() : 0);
    if (m_sprite && m_sprite->visibility < 255) line += " visibility " + std::to_string(m_sprite->visibility);
    eDrawLog::Get().Add(line);
}

}  // namespace xRender
