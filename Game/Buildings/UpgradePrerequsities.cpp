/*
 * Reads and writes an upgrade level's prerequisites as one named block whose content the building
 * prerequisite handles; Load leaves other keys unclaimed, and Save writes the block even when
 * nothing is set.
 */
#include "Game/Buildings/UpgradePrerequsities.h"

#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

void UpgradePrerequsities::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named() || it.Token() != "building_prerequsity") return;
        it.consumed = 1;
        m_buildings.Load(reader);
    });
}

void UpgradePrerequsities::Save(xIo::xSdl::eWriter& writer) const {
    writer.begb("building_prerequsity");
    m_buildings.Save(writer);
    writer.endbl();
}

}  // namespace Game
