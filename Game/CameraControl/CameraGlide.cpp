/*
 * Reads and writes a camera glide as four named values. Load collects the keys in whatever order
 * they come, marks each in a bit mask and judges the whole at the end of the block, because the
 * checks need several values together. Store writes the same four keys, so what it writes for a
 * running glide can be read back.
 */
#include "Game/CameraControl/CameraGlide.h"

#include <string>

#include "Game/Utility/SdlNumbers.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

void CameraGlide::Load(xIo::xSdl::eReader& reader) {
    unsigned seen = 0;
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (item.Last()) {
            // The four keys set the bits 1, 2, 4 and 8, together 0xF. Without "to" the mask is 13
            // and the block is refused; a repeated key sets its bit again and its later value
            // stands.
            if (seen != 0xF) item.reader.Fail("a glide needs from, to, elapsed and duration");
            // A glide of no time is never started, and one past its end is over.
            if (!(duration > 0.0f)) item.reader.Fail("a glide of no time");
            // Both ends are allowed: with a duration of 2, elapsed times of 0 and 2 pass, while
            // -0.5 and 2.5 fail.
            if (elapsed < 0.0f || elapsed > duration) item.reader.Fail("a glide's elapsed time outside its duration");
            return;
        }
        if (!item.Named()) return;
        const std::string& key = item.Token();
        if (key == "from") {
            from = Utility::ReadFinitePoint(item.reader, "from");
            seen |= 1;
        } else if (key == "to") {
            to = Utility::ReadFinitePoint(item.reader, "to");
            seen |= 2;
        } else if (key == "elapsed") {
            elapsed = item.reader.ReadFloatIn("elapsed", -xIo::xSdl::eReader::WORLD_BOUND, xIo::xSdl::eReader::WORLD_BOUND);
            seen |= 4;
        } else if (key == "duration") {
            duration = item.reader.ReadFloatIn("duration", -xIo::xSdl::eReader::WORLD_BOUND, xIo::xSdl::eReader::WORLD_BOUND);
            seen |= 8;
        } else {
            return;
        }
        item.consumed = 1;
    });
}

void CameraGlide::Store(xIo::xSdl::eWriter& writer) const {
    writer["from"] << from.x << from.y << from.z << xIo::xSdl::endl;
    writer["to"] << to.x << to.y << to.z << xIo::xSdl::endl;
    writer["elapsed"] << elapsed << xIo::xSdl::endl;
    writer["duration"] << duration << xIo::xSdl::endl;
}

}  // namespace Game
