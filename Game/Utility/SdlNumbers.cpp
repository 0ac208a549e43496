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

}  // namespace Utility
