/*
 * Reads and writes the ground area of a zone as a kind followed by named items. ReadArea fills
 * plain shapes while it walks the items and builds the bounding object of the kind only at the
 * end, so the order of the items does not matter. WriteArea produces the same items from a
 * bounding object, and "rotate" travels beside the shape as a separate flag.
 */
#include "engine/entity/AreaIO.h"

#include <string_view>

#include "engine/core/String.h"

#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace xEntity {

using xIo::xSdl::eReader;
using xIo::xSdl::eReaderIterator;
using xIo::xSdl::endl;

namespace {

// A point of an area (its centre, a corner, an axis) lies within the world.
Vec2 ReadVec2(eReader& reader, std::string_view item) {
    Vec2 v;
    // Two statements fix the order x, then y; as arguments of one call the reads could run in
    // either order.
    v.x = reader.ReadCoordinate(item);
    v.y = reader.ReadCoordinate(item);
    return v;
}

}  // namespace

eStoredArea ReadArea(eReader& reader) {
    if (reader.Peek() != 1 && reader.Peek() != 2) reader.Fail("area: a kind (circle, obb2, concave) expected");
    const string kind = reader.GetString();
    eStoredArea stored;
    xGeometry::eSphere2 circle;
    xGeometry::eObb2 obb;
    xGeometry::eConcave2 polygon;
    bool haveAxis = false;
    if (kind != "circle" && kind != "obb2" && kind != "concave") reader.Fail("unknown zone kind \"" + kind + "\"");
    reader.Walk([&](eReaderIterator& it) {
        if (!it.Named()) return;
        const string& key = it.Token();
        if (key == "rotate") {
            // A bare "rotate" means true, which is the form WriteArea uses; a value after it can
            // still say false.
            stored.rotate = reader.End() ? true : reader.GetBool();
        } else if (key == "center") {
            // Set in both shapes, since circle and obb2 share the item; the kind picks the one
            // used.
            circle.center = obb.center = ReadVec2(reader, key);
        } else if (key == "radius" && kind == "circle") {
            circle.radius = reader.ReadRadius(key);
        } else if (key == "extent" && kind == "obb2") {
            obb.extent.x = reader.ReadRadius(key);
            obb.extent.y = reader.ReadRadius(key);
        } else if (key == "axis" && kind == "obb2") {
            obb.axis = ReadVec2(reader, key);
            // Written as a negation so that a length that is not a number fails too. Normalizing
            // then makes 3 4 into 0.6 0.8.
            if (!(obb.axis.SqrLength() > 0.0f)) reader.Fail("area obb2: the axis has no length");
            obb.axis.Normalize();
            haveAxis = true;
        } else if (key == "points" && kind == "concave") {
            while (!reader.End()) polygon.points.push_back(ReadVec2(reader, key));
            if (polygon.points.size() < 3) reader.Fail("area concave: a polygon needs three corners");
        }
    });
    if (kind == "circle") {
        stored.area = std::make_unique<xGeometry::eCircle2>(circle);
    } else if (kind == "obb2") {
        // An obb2 without "axis" lies along the world's x axis.
        if (!haveAxis) obb.axis = Vec2::I;
        stored.area = std::make_unique<xGeometry::eBoundingObb2>(obb);
    } else {
        // Repeated here for a concave area with no "points" item at all, where the check in the
        // walk never ran.
        if (polygon.points.size() < 3) reader.Fail("area concave: a polygon needs three corners");
        stored.area = std::make_unique<xGeometry::eBoundingConcave2>(polygon);
    }
    return stored;
}

void WriteArea(xIo::xSdl::eWriter& w, const xGeometry::eBoundingObject& area, bool rotate) {
    using xGeometry::eGeometryType;
    switch (area.Type()) {
        case eGeometryType::Sphere2: {
            const auto& c = static_cast<const xGeometry::eCircle2&>(area).Shape();
            w.begb("area") << "circle" << endl;
            w["center"] << c.center.x << c.center.y << endl;
            w["radius"] << c.radius << endl;
            break;
        }
        case eGeometryType::Concave2: {
            const auto& p = static_cast<const xGeometry::eBoundingConcave2&>(area).Shape();
            w.begb("area") << "concave" << endl;
            w["points"];
            for (const Vec2& corner : p.points) w << corner.x << corner.y;
            w << endl;
            break;
        }
        default: {
            xGeometry::eObb2 obb;
            if (area.Type() == eGeometryType::Obb2) {
                obb = static_cast<const xGeometry::eBoundingObb2&>(area).Shape();
            } else {
                // Other shapes are stored by the x and y of their bounding box, so they read back
                // as an obb2 and not as their own type.
                const xGeometry::eBox3 box = area.Box();
                obb.center = box.Centre().XY();
                obb.extent = box.HalfExtents().XY();
            }
            w.begb("area") << "obb2" << endl;
            w["center"] << obb.center.x << obb.center.y << endl;
            w["extent"] << obb.extent.x << obb.extent.y << endl;
            w["axis"] << obb.axis.x << obb.axis.y << endl;
            break;
        }
    }
    // Left out when false, which relies on a new eStoredArea not being set to rotate.
    if (rotate) w["rotate"] << endl;
    w.endbl();
}

}  // namespace xEntity
