#include "Game/Utility/SdlNumbers.h"

#include <cmath>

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

Vec3 ReadFinitePoint(xIo::xSdl::eReader& reader, std::string_view item) {
    Vec3 point;
    point.x = ReadFiniteFloat(reader, item);
    point.y = ReadFiniteFloat(reader, item);
    point.z = ReadFiniteFloat(reader, item);
    return point;
}

}  // namespace Utility
