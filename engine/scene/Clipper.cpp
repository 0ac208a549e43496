/*
 * Tests points against an axis-aligned rectangle in x and y, and loads and stores that rectangle
 * through the SDL reader and writer. SetRect puts the sides in order, which Clipped relies on.
 */
#include "engine/scene/Clipper.h"

#include <utility>

#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace xScene {

eExtender::eIR_Info eClipper::static_info;

void eClipper::SetRect(float x0, float y0, float x1, float y1) {
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    m_x0 = x0;
    m_y0 = y0;
    m_x1 = x1;
    m_y1 = y1;
}

bool eClipper::Clipped(const Vec3& p, int) const {
    // A rectangle without width or height, such as x from 5 to 5, clips nothing.
    if (!(m_x1 > m_x0) || !(m_y1 > m_y0)) return false;
    return p.x < m_x0 || p.x > m_x1 || p.y < m_y0 || p.y > m_y1;
}

void eClipper::Load(xIo::xSdl::eReader& reader) {
    std::string kind;
    std::string shape;
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
    reader >> kind >> shape >> x0 >> y0 >> x1 >> y1;
    if (shape != "rect") reader.Fail("clippers: unknown shape \"" + shape + "\" (\"rect\" expected)");
    SetRect(x0, y0, x1, y1);
    reader.endb();
}

void eClipper::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    eExtender::Store(writer, prototype);
    // The order must match Load: the kind, which Load reads but does not use, then the shape and
    // the four sides.
    writer << "[auto]" << "rect" << m_x0 << m_y0 << m_x1 << m_y1;
}

eClipper* ClipperCommon(int) { return eExtender::SE_Get<eClipper>(eClipper::static_info); }

}  // namespace xScene
