#include "Game/Utility/SdlNumbers.h"

#include <cmath>
#include <string>

#include "engine/core/ToString.h"
#include "engine/io/Sdl/Reader.h"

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
    const float value = ReadFiniteFloat(reader, item);
    if (value < least || value > most)
        reader.Fail("\"" + std::string(item) + "\" must be from " + ToString(least) + " to " + ToString(most) + ", found " +
                    ToString(value));
    return value;
}

Vec3 ReadFinitePoint(xIo::xSdl::eReader& reader, std::string_view item) {
    Vec3 point;
    point.x = ReadFiniteFloat(reader, item);
    point.y = ReadFiniteFloat(reader, item);
    point.z = ReadFiniteFloat(reader, item);
    return point;
}

Vec2 ReadFinitePoint2(xIo::xSdl::eReader& reader, std::string_view item) {
    Vec2 point;
    point.x = ReadFiniteFloat(reader, item);
    point.y = ReadFiniteFloat(reader, item);
    return point;
}

int ReadIntInRange(xIo::xSdl::eReader& reader, std::string_view item, int least, int most) {
    const int value = reader.GetInt();
    if (value < least || value > most)
        reader.Fail("\"" + std::string(item) + "\" must be from " + std::to_string(least) + " to " + std::to_string(most) +
                    ", found " + std::to_string(value));
    return value;
}

}  // namespace Utility
