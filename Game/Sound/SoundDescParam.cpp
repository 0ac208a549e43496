/*
 * Reads and writes a sound's file name and its two flags, leaving the running handle out of the
 * saved form.
 */
#include "Game/Sound/SoundDescParam.h"

#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Sound {

void SoundDescParam::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        if (item.Token() == "name") {
            item.consumed = 1;
            item.reader >> name;
        } else if (item.Token() == "looped") {
            item.consumed = 1;
            // The entry carries no value: being present means true, which is why Save writes a
            // flag only when it is set.
            looped = true;
        } else if (item.Token() == "posi") {
            item.consumed = 1;
            posi = true;
        }
    });
}

void SoundDescParam::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    if (!name.empty()) writer["name"] << name << endl;
    if (looped) writer["looped"] << endl;
    if (posi) writer["posi"] << endl;
}

}  // namespace Game::Sound
