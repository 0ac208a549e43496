#pragma once
// World-anchored text slots and debug outlines (recorded; nothing is drawn). A text slot is
// prepared, given its text (the interface markup, "<e(shadow)c(00ff00)> ...", kept as written) and
// rendered at a point of the world on a layer; each render writes one line into the draw log
// (DrawLog.h):
//     "text <slot> <layer> <x> <y> <z> <text>"
// A liner draws outlines and circles on its layer:
//     "outline <layer> <colour> <x0> <y0> <z0> <x1> ..."     (a closed shape, corner by corner)
//     "circle <layer> <x> <y> <z> <radius> <colour>"
// (numbers through the engine's float text, colours as 8 hexadecimal digits.)
#include <vector>

#include "engine/core/Colors.h"
#include "engine/core/String.h"
#include "engine/geometry/Vec3.h"
#include "engine/render/OperationId.h"

namespace xRender {

// A closed outline: its corners in order.
class eShape {
public:
    eShape() = default;
    explicit eShape(std::vector<Vec3> corners) : m_corners(std::move(corners)) {}
    void Add(const Vec3& corner) { m_corners.push_back(corner); }
    const std::vector<Vec3>& Corners() const { return m_corners; }

private:
    std::vector<Vec3> m_corners;
};

namespace xText {

// The engine keeps this many slots; another slot number is ignored.
inline constexpr int SLOT_COUNT = 64;

// Empties the slot.
void TextPrepare(int slot);
void TextSet(int slot, const string& text);
// The slot's text (what TextSet gave), "" for another slot.
const string& TextGet(int slot);
// Records the slot's text at the point on the layer; an empty slot records nothing.
void TextRender(int slot, const Vec3& position, const eOperationId& layer, int flags);

}  // namespace xText

namespace xLine {

class eLiner {
public:
    // `depth`: the lines are hidden behind the scene (kept, no effect).
    eLiner(eOperationId layer, bool depth) : m_layer(std::move(layer)), m_depth(depth) {}
    void Outline(const eShape& shape, eRGBAColor colour) const;
    void Circle(const Vec3& centre, float radius, eRGBAColor colour) const;

private:
    eOperationId m_layer;
    bool m_depth;
};

}  // namespace xLine

}  // namespace xRender
