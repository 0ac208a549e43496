#pragma once
// Numbers of stored data that a reader takes only within their meaning: a save or a definition
// whose value is not a finite number (the structured-data reader accepts "nan" and "inf") is
// refused with xIo::xSdl::EFormat at the value, naming the item.
//
//     m_cost = Utility::ReadFiniteFloat(it.reader, "cost");
#include <string_view>

#include "engine/geometry/Vec2.h"
#include "engine/geometry/Vec3.h"

namespace xIo::xSdl {
class eReader;
}

namespace Utility {

// The next float; a NaN or an infinity is refused: "\"<item>\" must be a finite number, found nan".
float ReadFiniteFloat(xIo::xSdl::eReader& reader, std::string_view item);
// Refuses a value read before in the same way (the error stands where the reader is).
void RequireFinite(xIo::xSdl::eReader& reader, std::string_view item, float value);
// The next float when it is finite and lies in [least, most]; another is refused as
// eReader::ReadFloatIn refuses it: "\"<item>\" must be from <least> to <most>, found <value> in block
// \"<block path>\"".
float ReadFloatInRange(xIo::xSdl::eReader& reader, std::string_view item, float least, float most);
// The next three floats as a point of the world (x, y, z): each a coordinate as
// eReader::ReadCoordinate reads it (finite, within +-eReader::WORLD_BOUND), else refused so.
Vec3 ReadFinitePoint(xIo::xSdl::eReader& reader, std::string_view item);
// The next two floats as a point on the ground (x, y), each read like ReadFinitePoint's.
Vec2 ReadFinitePoint2(xIo::xSdl::eReader& reader, std::string_view item);
// A point of the world read from a save (a walk's waypoints and segments): finite, and on the map
// as its clipping rectangle gives it, widened by the map's larger side each way so that a curve's
// centre beside the edge still fits; with no map rectangle within +-MAP_FREE_BOUND. Another is
// refused: "\"<item>\" must lie on the map (x0..x1, y0..y1), found x y".
constexpr float MAP_FREE_BOUND = 1048576.0f;
Vec2 ReadMapPoint2(xIo::xSdl::eReader& reader, std::string_view item);
// The same for x and y of (x, y, z); z is only finite.
Vec3 ReadMapPoint(xIo::xSdl::eReader& reader, std::string_view item);
// A length of the world (a curve's radius): finite, from 0 to the map's larger side (or
// MAP_FREE_BOUND with no map rectangle).
float ReadMapLength(xIo::xSdl::eReader& reader, std::string_view item);
// The next integer when it lies in [least, most]; another is refused as eReader::ReadIntIn refuses
// it: "\"<item>\" must be from <least> to <most>, found <value> in block \"<block path>\"".
int ReadIntInRange(xIo::xSdl::eReader& reader, std::string_view item, int least, int most);

}  // namespace Utility
