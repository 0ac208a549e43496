/*
 * Builds the key of a song from its folder and its name without the extension.
 */
#include "Game/TriggersSystem/Commands/System/MusicSongKey.h"

#include "engine/io/Name.h"
#include "engine/io/NameItem.h"

namespace Game::TriggerSystem {

eTag MusicSongKey(std::string_view music) {
    const std::string name = xIo::NormalizeName(music);
    const std::string song = xIo::GetItem(name, xIo::IO_NAME);
    if (song.empty()) return eTag();
    std::string folder = xIo::GetItem(name, xIo::IO_FOLDER);
    if (folder.empty()) folder = MUSIC_FOLDER;
    // A folder "music/" becomes "/music/", so both spellings of a path give the same key.
    if (folder.front() != '/') folder.insert(folder.begin(), '/');
    return eTag(folder + song);
}

}  // namespace Game::TriggerSystem
