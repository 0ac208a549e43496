/*
 * Reads and writes the two radii as named entries, so their order in a save does not matter and a
 * missing one keeps the value the object already had.
 */
#include "Game/AI/Tasks/ProtectEntityStaticParams.h"

#include "engine/core/String.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

void ProtectEntityStaticParams::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        // Claimed in advance and given back in the last branch, so an unknown key stays
        // unconsumed.
        item.consumed = 1;
        if (key == "internal_radius") internalRadius = reader.ReadDistance("internal_radius");
        else if (key == "external_radius") externalRadius = reader.ReadDistance("external_radius");
        else item.consumed = 0;
    });
}

void ProtectEntityStaticParams::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    writer["internal_radius"] << internalRadius << endl;
    writer["external_radius"] << externalRadius << endl;
}

}  // namespace Game::AI
