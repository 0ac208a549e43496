/*
 * Saves a timer as its due moment alone and puts it back without touching the clock or drawing a
 * phase.
 */
#include "Game/EntityExtenders/QuantTimerSave.h"

#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

void StoreTimerDue(xIo::xSdl::eWriter& writer, const QuantTimer& timer) {
    // Zero is written too, so a timer saved while stopped also loads as stopped.
    writer["due"] << static_cast<unsigned>(timer.Due()) << xIo::xSdl::endl;
}

void ReadTimerDue(xIo::xSdl::eReader& reader, QuantTimer& timer) {
    unsigned due = 0;
    reader >> due;
    timer.SetDue(due);
}

void LoadTimerDue(xIo::xSdl::eReader& reader, const char* block, QuantTimer& timer) {
    reader.WalkKnown(block, [&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named() || it.Token() != "due") return;
        it.consumed = 1;
        ReadTimerDue(reader, timer);
    });
}

}  // namespace Game::AI
