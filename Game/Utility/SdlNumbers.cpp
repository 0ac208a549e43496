/*
 * Reads numbers from stored data and fails through the reader on those outside their meaning. Map
 * points are first read as finite points, then their x and y are tested against bounds computed
 * afresh from the current clipper. Lengths take their upper limit from the same bounds, so a
 * number accepted with one map may be refused with another.
 */
#include "Game/Utility/SdlNumbers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/ToString.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Clipper.h"

namespace Utility {

float ReadFiniteFloat(xIo::xSdl::eReader& reader, std::string_view item) {
    float value = 0.0f;
    reader >> value;
    RequireFinite(reader, item, value);
    return value;
}

void RequireFinite(xIo::xSdl::eReader& reader, std::string_view item, float value) {
    if (!std::isfinite(value))
        reader.Fail("\"" + std::string(item) + "\" must be a finite number, found " + ToString(value));
}

float ReadFloatInRange(xIo::xSdl::eReader& reader, std::string_view item, float least, float most) {
    return reader.ReadFloatIn(item, least, most);
}

Vec3 ReadFinitePoint(xIo::xSdl::eReader& reader, std::string_view item) {
    Vec3 point;
    // Separate statements fix the order of the reads as x, y, z; as arguments of one call their
    // order would be open.
    point.x = reader.ReadCoordinate(item);
    point.y = reader.ReadCoordinate(item);
    point.z = reader.ReadCoordinate(item);
    return point;
}

Vec2 ReadFinitePoint2(xIo::xSdl::eReader& reader, std::string_view item) {
    Vec2 point;
    point.x = reader.ReadCoordinate(item);
    point.y = reader.ReadCoordinate(item);
    return point;
}

namespace {

struct eMapBounds {
    float x0 = -MAP_FREE_BOUND, y0 = -MAP_FREE_BOUND, x1 = MAP_FREE_BOUND, y1 = MAP_FREE_BOUND;
    float side = MAP_FREE_BOUND;
};

eMapBounds MapBounds() {
    eMapBounds bounds;
    const xScene::eClipper* clipper = xScene::ClipperCommon();
    // Written as !(a > b) so that an empty, reversed or NaN rectangle also falls back to the free
    // bounds.
    if (!clipper || !(clipper->X1() > clipper->X0()) || !(clipper->Y1() > clipper->Y0())) return bounds;
    bounds.side = std::max(clipper->X1() - clipper->X0(), clipper->Y1() - clipper->Y0());
    // A map of 0..100 by 0..60 has the side 100, so x may run from -100 to 200 and y from -100 to
    // 160.
    bounds.x0 = clipper->X0() - bounds.side;
    bounds.x1 = clipper->X1() + bounds.side;
    bounds.y0 = clipper->Y0() - bounds.side;
    bounds.y1 = clipper->Y1() + bounds.side;
    return bounds;
}

void RequireOnMap(xIo::xSdl::eReader& reader, std::string_view item, float x, float y) {
    const eMapBounds b = MapBounds();
    // Points on the edges pass. A NaN would pass these comparisons too, so the point must have
    // been read as finite before.
    if (x < b.x0 || x > b.x1 || y < b.y0 || y > b.y1)
        reader.Fail("\"" + std::string(item) + "\" must lie on the map (" + ToString(b.x0) + ".." + ToString(b.x1) + ", " +
                    ToString(b.y0) + ".." + ToString(b.y1) + "), found " + ToString(x) + " " + ToString(y));
}

}  // namespace

Vec2 ReadMapPoint2(xIo::xSdl::eReader& reader, std::string_view item) {
    const Vec2 point = ReadFinitePoint2(reader, item);
    RequireOnMap(reader, item, point.x, point.y);
    return point;
}

Vec3 ReadMapPoint(xIo::xSdl::eReader& reader, std::string_view item) {
    const Vec3 point = ReadFinitePoint(reader, item);
    RequireOnMap(reader, item, point.x, point.y);
    return point;
}

float ReadMapLength(xIo::xSdl::eReader& reader, std::string_view item) { return ReadFloatInRange(reader, item, 0.0f, MapBounds().side); }

int ReadIntInRange(xIo::xSdl::eReader& reader, std::string_view item, int least, int most) {
    // Both limits are ints, so a value that lies between them fits the cast.
    return static_cast<int>(reader.ReadIntIn(item, least, most));
}

}  // namespace Utility
