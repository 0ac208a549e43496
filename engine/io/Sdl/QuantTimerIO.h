#pragma once
// The structured-data form of a game-time timer (eQuantTimer): its absolute due moment in
// milliseconds of game time, an unsigned 32-bit number, 0 when it is not running. The game clock
// is saved with the scene's state, so the moment means the same after a load.
//
//     w["timer"] << timer << endl;        {timer 20016}
//     it.reader >> timer;
#include "engine/core/QuantTimer.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace xIo::xSdl {

inline eWriter& operator<<(eWriter& writer, const eQuantTimer& timer) { return writer << timer.Due(); }

// A value outside 0..4294967295 is an EFormat like any unsigned.
inline eReader& operator>>(eReader& reader, eQuantTimer& timer) {
    unsigned int due = 0;
    reader >> due;
    timer.SetDue(due);
    return reader;
}

}  // namespace xIo::xSdl
