#pragma once
// A glide of the camera under way (the strategy control's glide to a point, 7000283): where it
// started and where it goes, how long it takes and how far into that it is. A saved game keeps it
// in the block "glide" beside the camera, so that a loaded game glides on as the saved one would.
#include "engine/geometry/Vec3.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game {

struct CameraGlide {
    static constexpr const char* BLOCK = "glide";

    // Reads the current block; refuses (EFormat) a value that is not a finite number, a missing
    // key, and a glide the control never makes: one of no time, or past its end.
    void Load(xIo::xSdl::eReader& reader);
    // Writes from, to, elapsed and duration, in that order.
    void Store(xIo::xSdl::eWriter& writer) const;

    Vec3 from;
    Vec3 to;
    float elapsed = 0.0f;
    float duration = 0.0f;
};

}  // namespace Game
