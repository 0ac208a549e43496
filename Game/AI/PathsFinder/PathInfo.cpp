/*
 * Reads and writes a walking destination as three named keys. Load changes just the fields whose
 * keys are present, so the others keep their earlier values.
 */
#include "Game/AI/PathsFinder/PathInfo.h"

#include "Game/Utility/SdlNumbers.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/core/String.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

void PathInfo::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        // Marked as consumed in advance and taken back in the last branch, so an unknown key is
        // left unconsumed.
        item.consumed = 1;
        if (key == "index") {
            reader >> index;
        } else if (key == "point") {
            point = Utility::ReadFinitePoint(reader, "point");
        } else if (key == "distance") {
            distance = reader.ReadDistance("distance");
        } else {
            item.consumed = 0;
        }
    });
}

void PathInfo::Save(xIo::xSdl::eWriter& writer) const {
    writer["index"] << static_cast<int>(index) << xIo::xSdl::endl;
    writer["point"] << point.x << point.y << point.z << xIo::xSdl::endl;
    writer["distance"] << distance << xIo::xSdl::endl;
}

}  // namespace Game::AI
