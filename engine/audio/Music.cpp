/*
 * Keeps the record of playing music: a request is checked against the channel list, its path is
 * resolved to a repository file, and the result becomes a track that stays until it is stopped,
 * replaced or finished. Channels and volumes are parallel vectors joined by index, while a track
 * names its channel by tag. The free functions at the end forward to the manager and answer with
 * the failure value when there is none.
 */
#include "engine/audio/Music.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/io/Repository.h"
#include "engine/platform/TextCut.h"

namespace xAudio::xMusic {

namespace {
constexpr size_t QUOTE_LIMIT = 64;
constexpr const char* EXTENSIONS[] = {".ogg", ".mp3"};

// The file the path stands for, or "" when the repository holds neither form.
std::string FileOf(const std::string& path) {
    // Without this an empty path would be looked up as the bare name ".ogg".
    if (path.empty()) return {};
    for (const char* extension : EXTENSIONS) {
        const std::string file = path + extension;
        if (xIo::xRepository::Exist(file)) return file;
    }
    return {};
}
}  // namespace

eManager::eManager() {
    for (const char* tag : {"main_music", "ambience", "message", "log"}) m_channels.emplace_back(tag);
    // Sized from the channel list, because SetVolume and Volume use a channel's index there to
    // reach its volume here.
    m_volumes.assign(m_channels.size(), 1.0f);
}

eManager* eManager::Get() { return GM_Get<eManager>(static_id); }

bool eManager::SetVolume(const eTag& channel, float volume) {
    const auto it = std::find(m_channels.begin(), m_channels.end(), channel);
    if (it == m_channels.end()) return false;
    m_volumes[static_cast<size_t>(it - m_channels.begin())] = volume;
    return true;
}

float eManager::Volume(const eTag& channel) const {
    const auto it = std::find(m_channels.begin(), m_channels.end(), channel);
    return it == m_channels.end() ? 0.0f : m_volumes[static_cast<size_t>(it - m_channels.begin())];
}

int eManager::Play(const eInfo& info) {
    if (std::find(m_channels.begin(), m_channels.end(), info.channel) == m_channels.end()) {
        xDebug::Warning(0, "engine/audio/Music", __LINE__,
                        format("music channel \"%1%\" does not exist", xPlatform::CutText(info.channel.c_str(), QUOTE_LIMIT)));
        return -1;
    }
    const std::string file = FileOf(info.path);
    if (file.empty()) {
        xDebug::Warning(0, "engine/audio/Music", __LINE__,
                        format("music \"%1%\" not found (.ogg or .mp3)", xPlatform::CutText(info.path, QUOTE_LIMIT)));
        return -1;
    }
    // Reached only after both checks, so a refused request leaves the playing track alone. Erasing
    // before the append keeps one track to a channel and the list in starting order.
    std::erase_if(m_tracks, [&](const eTrack& t) { return t.channel == info.channel; });
    m_tracks.push_back({m_next++, info.channel, file, info.fade});
    return m_tracks.back().handle;
}

bool eManager::Stop(const eInfo& info) {
    const auto it = std::find_if(m_tracks.begin(), m_tracks.end(), [&](const eTrack& t) {
        // With "song.ogg" playing, the path "song.ogg" matches directly and "song" matches through
        // FileOf.
        return t.channel == info.channel && !info.path.empty() && (t.file == info.path || FileOf(info.path) == t.file);
    });
    if (it == m_tracks.end()) return false;
    m_tracks.erase(it);
    return true;
}

bool eManager::Finish(int handle) {
    const auto it = std::find_if(m_tracks.begin(), m_tracks.end(), [handle](const eTrack& t) { return t.handle == handle; });
    if (it == m_tracks.end()) return false;
    // Removed before the event goes out, so a receiver no longer finds the track and may start
    // another on its channel.
    m_tracks.erase(it);
    eEvent(EV_MUSIC_FINISHED, new eFinishedEventData(true, handle)).Send();
    return true;
}

int Play(const eInfo& info) {
    eManager* manager = eManager::Get();
    return manager ? manager->Play(info) : -1;
}

bool Stop(const eInfo& info) {
    eManager* manager = eManager::Get();
    return manager && manager->Stop(info);
}

}  // namespace xAudio::xMusic
