#pragma once
// The stored form of a zone's area (entity zones and mission zones share it):
//
//   {area circle {center x y} {radius r}}
//   {area obb2 {center x y} {extent ex ey} {axis ax ay} {rotate}}
//   {area concave {points x1 y1 x2 y2 x3 y3 ...}}
//
// {rotate} (a bare key, or {rotate true}) makes the area turn with its entity; without it the area
// only moves with it. An unknown kind, a point beyond the world (eReader::ReadCoordinate), a radius or
// extent below 0 or wider than the world (ReadRadius), an axis of length 0, a polygon
// of fewer than three corners: xIo::xSdl::EFormat naming the resource, line, column and item.
#include <memory>

#include "engine/geometry/BoundingObject.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace xEntity {

struct eStoredArea {
    std::unique_ptr<xGeometry::eBoundingObject> area;
    bool rotate = false;
};

// The reader stands inside {area ...} after its name; reads to the end of the block (and leaves it
// through the caller's walk).
eStoredArea ReadArea(xIo::xSdl::eReader& reader);
// Writes the whole {area ...} block. Only circles, oriented boxes and polygons have a stored form;
// other shapes are written as the oriented box around them.
void WriteArea(xIo::xSdl::eWriter& writer, const xGeometry::eBoundingObject& area, bool rotate);

}  // namespace xEntity
