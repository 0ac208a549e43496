#pragma once
// Sprite meshes and the primitives that draw them (recorded). The engine keeps a pool of
// MAX_MESH_QUADS quads a frame: AllocateMesh takes n quads from it (null when fewer are
// available), a mesh gives them back when it goes. A primitive is prepared for a sprite with its
// operation ("sprite.gui_batching") and a matrix, the mesh is closed into it, and it executes
// inside a 2-D layer's render: "dev DrawPrimitive <operation> <texture> <quads>" in the draw log,
// followed by " visibility <v>" for a sprite drawn less than opaque (Sprite.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry/Matrix44.h"

namespace xRender {

namespace xSprite {
class eSprite;
}

// Position, two further fields, weight, colour 0xAARRGGBB, texture coordinates.
struct eSpriteVertex {
    float x = 0, y = 0, z = 0;
    float f0 = 0, f1 = 0;
    float weight = 1.0f;
    uint32_t color = 0xFFFFFFFF;
    float u = 0, v = 0;
};

class eSpriteMesh {
public:
    ~eSpriteMesh();
    eSpriteMesh(const eSpriteMesh&) = delete;
    eSpriteMesh& operator=(const eSpriteMesh&) = delete;
    int Quads() const { return m_quads; }
    // Four vertices a quad.
    std::vector<eSpriteVertex>& Vertices() { return m_vertices; }
    const std::vector<eSpriteVertex>& Vertices() const { return m_vertices; }

private:
    friend std::unique_ptr<eSpriteMesh> AllocateMesh(int quads);
    explicit eSpriteMesh(int quads) : m_quads(quads), m_vertices(static_cast<size_t>(quads) * 4) {}
    int m_quads;
    std::vector<eSpriteVertex> m_vertices;
};

inline constexpr int MAX_MESH_QUADS = 16384;
int AvailableMeshQuads();
int MaxMeshQuads();
// A mesh of n quads (1..available), or null.
std::unique_ptr<eSpriteMesh> AllocateMesh(int quads);

class ePrimitive {
public:
    // The sprite drawn, the operation and the matrix it is drawn with.
    void Prepare(const xSprite::eSprite* sprite, std::string operation, const Matrix44& matrix);
    // Takes the mesh in.
    void Close(std::unique_ptr<eSpriteMesh> mesh);
    void Execute() const;

    const xSprite::eSprite* Sprite() const { return m_sprite; }
    const std::string& Operation() const { return m_operation; }
    const Matrix44& Transform() const { return m_matrix; }
    const eSpriteMesh* Mesh() const { return m_mesh.get(); }

private:
    const xSprite::eSprite* m_sprite = nullptr;
    std::string m_operation;
    Matrix44 m_matrix = Matrix44::IDENTITY;
    std::unique_ptr<eSpriteMesh> m_mesh;
};

}  // namespace xRender
