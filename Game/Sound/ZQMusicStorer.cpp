/*
 * Writes the state of the live music channels into the scene and puts it back on load. Storing
 * walks the channels of the installed player and skips those still like new. Loading reads one
 * "playlist" block into a temporary SavedChannel, checks it as a whole, and only then changes the
 * channel. Without an installed player nothing is written, and a block is read but has no effect.
 */
#include "Game/Sound/ZQMusicStorer.h"

#include <cmath>
#include <vector>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Sound/ZQMusic.h"
#include "engine/core/Debug.h"
#include "engine/io/DiskName.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Sound {

namespace {

// A "playlist" block as read, applied to its channel only when it is whole.
struct SavedChannel {
    std::string tag;
    // Each flag records that its entry was present. An absent entry leaves the channel's field as
    // it is, which a default value alone could not express.
    bool hasFadein = false, hasFadeout = false, hasPausemin = false, hasPausemax = false;
    bool hasPlayposi = false, hasPause = false, hasSongs = false;
    float fadein = 0.0f, fadeout = 0.0f, pausemin = 0.0f, pausemax = 0.0f;
    int playposi = -1;
    float pauseTarget = 0.0f, pauseLeft = 0.0f;
    // Not limited to the channel's capacity, so that LoadIt can count the songs and refuse the
    // block before the channel is touched.
    std::vector<std::string> songs;
    // A time or pause that is no finite number.
    bool notFinite = false;
};

// These tokens are marked as consumed in LoadIt, and nothing is taken from them.
bool IsEarlierFormat(const std::string& token) {
    return token == "music" || token == "music_v1" || token == "name_v2" || token == "pause_v2" || token == "tag_v2";
}

SavedChannel ReadPlaylist(xIo::xSdl::eReader& reader) {
    SavedChannel saved;
    reader >> saved.tag;
    reader.Walk([&](xIo::xSdl::eReaderIterator& entry) {
        if (!entry.Named()) return;
        const std::string& key = entry.Token();
        xIo::xSdl::eReader& r = entry.reader;
        // Assumes the entry is known; the last else branch takes this back for an unknown key, so
        // the flag must be set before the chain of tests.
        entry.consumed = 1;
        if (key == "fadein") saved.hasFadein = true, r >> saved.fadein;
        else if (key == "fadeout") saved.hasFadeout = true, r >> saved.fadeout;
        else if (key == "pausemin") saved.hasPausemin = true, r >> saved.pausemin;
        else if (key == "pausemax") saved.hasPausemax = true, r >> saved.pausemax;
        else if (key == "playposi") saved.hasPlayposi = true, r >> saved.playposi;
        else if (key == "pause") saved.hasPause = true, r >> saved.pauseTarget >> saved.pauseLeft;
        else if (key == "songs") {
            saved.hasSongs = true;
            // A second "songs" entry in the same block replaces the first instead of adding to it.
            saved.songs.clear();
            while (r.Peek() == 1 || r.Peek() == 2) {
                std::string song;
                r >> song;
                saved.songs.push_back(song);
            }
        } else entry.consumed = 0;
    });
    // Tested once after the walk. Entries that were absent still hold 0, which is finite, so they
    // cannot cause a refusal.
    for (float value : {saved.fadein, saved.fadeout, saved.pausemin, saved.pausemax, saved.pauseTarget, saved.pauseLeft})
        if (!std::isfinite(value)) saved.notFinite = true;
    return saved;
}

void Apply(const SavedChannel& saved, MusicChannel& channel) {
    // The old track is stopped before the list and position change, so it does not play on under
    // the restored state.
    if (channel.IsPlaying()) channel.Stop();
    if (saved.hasFadein) channel.fadein = saved.fadein;
    if (saved.hasFadeout) channel.fadeout = saved.fadeout;
    if (saved.hasPausemin) channel.pausemin = saved.pausemin;
    if (saved.hasPausemax) channel.pausemax = saved.pausemax;
    if (saved.hasPlayposi) channel.playposi = saved.playposi;
    if (saved.hasPause) channel.pause.FadeTo(saved.pauseTarget, saved.pauseLeft);
    if (saved.hasSongs) {
        // The saved list includes slot 0, so the channel is emptied completely and refilled from
        // there. That keeps the positions: with songs "", "/music/a", "/music/b", a playposi of 2
        // is again "/music/b".
        channel.songs.Clear();
        for (const std::string& song : saved.songs) channel.songs.Add(eTag(song));
    }
}

}  // namespace

const xScene::eExtender::eIR_Info& ZQMusicStorer::E_StaticInfo() const { return Utility::SceneExtenderRecord<ZQMusicStorer>(); }

void ZQMusicStorer::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    using xIo::xSdl::endl;
    xScene::eExtender::Store(writer, prototype);
    ZQMusic* music = ZQMusic::Instance();
    if (!music) return;
    // The reference for "like new": its fields supply the defaults, so a changed default in
    // MusicChannel changes which entries are written.
    static const MusicChannel fresh;
    // Differences up to 0.00001 count as equal: 1.000005 against a default of 1.0 is not written,
    // 1.001 is.
    auto differs = [](float a, float b) { return a - b > 0.00001f || b - a > 0.00001f; };
    for (const MusicChannel& channel : music->GetChannels()) {
        if (!channel.DiffersFromNew()) continue;
        writer.begb("playlist") << channel.tag.str() << endl;
        if (differs(channel.fadein, fresh.fadein)) writer["fadein"] << channel.fadein << endl;
        if (differs(channel.fadeout, fresh.fadeout)) writer["fadeout"] << channel.fadeout << endl;
        if (differs(channel.pausemin, fresh.pausemin)) writer["pausemin"] << channel.pausemin << endl;
        if (differs(channel.pausemax, fresh.pausemax)) writer["pausemax"] << channel.pausemax << endl;
        if (channel.playposi != fresh.playposi) writer["playposi"] << channel.playposi << endl;
        if (channel.PauseDiffersFromNew())
            writer["pause"] << channel.pause.Target() << channel.pause.TimeLeft() << endl;
        // Written even when the list is empty, so that loading replaces the channel's songs
        // instead of keeping those it has.
        writer["songs"];
        for (const eTag& song : channel.songs) writer << song.str();
        writer << endl;
        writer.endbl();
    }
}

void ZQMusicStorer::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (it.Named() && IsEarlierFormat(it.Token())) {
        it.consumed = 1;
    } else if (it.Named() && it.Token() == "playlist") {
        it.consumed = 1;
        it.reader.ListItem();
        const SavedChannel saved = ReadPlaylist(it.reader);
        ZQMusic* music = ZQMusic::Instance();
        MusicChannel* channel = music ? music->FindChannel(eTag(saved.tag)) : nullptr;
        // Both refusals come before Apply, so a bad block never changes a channel halfway. A list
        // of exactly MAX_SONGS passes.
        if (saved.songs.size() > static_cast<size_t>(MusicChannel::MAX_SONGS)) {
            xDebug::Error(
                xIo::xRepository::DiskName(it.reader.ResourceName()), 0,
                format("musicstorer: the channel \"%1%\" holds %2% songs, at most %3% fit; the channel is left as it was",
                       saved.tag, saved.songs.size(), MusicChannel::MAX_SONGS));
        } else if (saved.notFinite) {
            xDebug::Error(xIo::xRepository::DiskName(it.reader.ResourceName()), 0,
                          format("musicstorer: the channel \"%1%\" holds a time that is no number; the channel is left as it was",
                                 saved.tag));
        } else if (channel) {
            Apply(saved, *channel);
        }
    }
    xScene::eExtender::LoadIt(it);
}

}  // namespace Game::Sound
