#pragma once
// The music manager (global module "music_manager" of the group "app", declared by
// xAudio::RegisterAudio): the engine's music channels, each named by a tag - "main_music",
// "ambience", "message", "log", in this order (at most four) - each with a volume, and at most one
// track playing on each. Nothing is heard: a track plays until it is stopped or a test ends it
// (Finish), which sends event 10019 {true, handle} as the end of a real track would.
//
// A play request names its file without extension; the manager plays "<path>.ogg" when the
// repository holds it, else "<path>.mp3", else nothing (-1, with a warning). Names are repository
// names, so one with ".." or a drive is refused the same way. A new track on a channel replaces
// the one playing there (without 10019). Handles count up from 1 and are never given twice.
#include <string>
#include <vector>

#include "engine/core/EventData.h"
#include "engine/core/FlexibleFlags.h"
#include "engine/core/GlobalModule.h"
#include "engine/core/Tag.h"

namespace xAudio::xMusic {

constexpr int EV_MUSIC_FINISHED = 10019;

// Event 10019: a track ended (finished true) with its handle.
class eFinishedEventData : public eEventData {
public:
    eFinishedEventData(bool f, int h) : finished(f), handle(h) {}
    const char* ClassName() const override { return "class xAudio::xMusic::eFinishedEventData"; }
    bool finished;
    int handle;
};

// A play or stop request.
struct eInfo {
    struct FlagSet {
        static constexpr const char* FlagSetName = "xAudio::xMusic::eInfo";
    };
    // The named flags of a request (the game makes sure of "scene"); kept, no effect here.
    using eFlags = xFlexibleFlags::eFlexibleFlags<FlagSet>;

    std::string path;
    eTag channel;
    xFlexibleFlags::eFlags flags;
    float fade = 0.0f;
    bool loop = false;
};

struct eTrack {
    int handle = -1;
    eTag channel;
    // The file playing, with its extension.
    std::string file;
    float fade = 0.0f;
};

class eManager : public eGlobalModule {
public:
    static constexpr const char* static_id = "music_manager";
    static constexpr int MAX_CHANNELS = 4;

    eManager();
    // The manager made for the group "app", or null.
    static eManager* Get();

    // The channels' tags in order.
    const std::vector<eTag>& Channels() const { return m_channels; }
    // Sets a channel's volume; false for a tag that is no channel.
    bool SetVolume(const eTag& channel, float volume);
    // A channel's volume (1 until set; 0 for a tag that is no channel).
    float Volume(const eTag& channel) const;

    int Play(const eInfo& info);
    // Stops the track of the request's channel when its file is the request's path (with or
    // without the extension); false when none matches.
    bool Stop(const eInfo& info);
    // Ends a playing track as its end would: 10019 {true, handle}. False for no such track.
    bool Finish(int handle);
    // The tracks playing, in the order they started.
    const std::vector<eTrack>& Tracks() const { return m_tracks; }

private:
    std::vector<eTag> m_channels;
    std::vector<float> m_volumes;
    std::vector<eTrack> m_tracks;
    int m_next = 1;
};

// Through the manager; -1 or false without one.
int Play(const eInfo& info);
bool Stop(const eInfo& info);

}  // namespace xAudio::xMusic
