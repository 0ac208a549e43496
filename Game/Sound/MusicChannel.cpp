/*
 * Runs one music channel as a state machine over handle, playposi and the pause timer. PlaySingle
 * and SetList rewrite the song slots and stop the old song where needed. Update counts the pause
 * down and calls StartCurrent when it ends. OnMusicFinished clears the handle, after which Update
 * calls Advance to choose the next slot and its pause.
 */
#include "Game/Sound/MusicChannel.h"

#include <cmath>

#include "engine/audio/Music.h"
#include "engine/core/Random.h"
#include "engine/io/Repository.h"

namespace Game::Sound {

namespace {

constexpr float SAME = 0.00001f;
// The shortest pause before a song. Update starts a song only when a running pause ends, so with a
// pause of 0 the slot would be passed over.
constexpr float SKIP = 0.0001f;

bool Near(float a, float b) { return std::fabs(a - b) <= SAME; }

float RandomBetween(float a, float b) { return a + (b - a) * xRnd::std.Fraction(); }

}  // namespace

MusicChannel::MusicChannel() {
    songs.Add(eTag());
    songs.Add(eTag());
}

eTag MusicChannel::CurrentSong() const {
    if (playposi < 0 || playposi >= songs.Size()) return eTag();
    return songs[playposi];
}

void MusicChannel::StartCurrent() {
    const eTag song = CurrentSong();
    // Returning with handle still -1 is how Update learns that the song could not start.
    if (song.empty()) return;
    const std::string file = song.str() + ".mp3";
    if (!xIo::xRepository::Exist(file)) return;
    xAudio::xMusic::eInfo info;
    info.path = song.str();
    info.channel = tag;
    info.fade = playposi == 0 ? fadein : 0.1f;
    // Repeating is left to Advance, which needs each track to end so that it can put a pause after
    // it.
    info.loop = false;
    handle = xAudio::xMusic::Play(info);
    path = handle != -1 ? file : std::string();
}

void MusicChannel::Stop() {
    if (handle == -1) return;
    const float fade = playposi == 0 ? fadeout : 0.1f;
    xAudio::xMusic::eInfo info;
    info.path = path;
    info.channel = tag;
    info.fade = fade;
    xAudio::xMusic::Stop(info);
    handle = -1;
    path.clear();
    // The pause lasts as long as the fade, so the next song waits for the old one to fade out.
    pause.Flip(fade);
}

void MusicChannel::Advance() {
    if (playposi == -1) {
        playposi = 0;
        pause.Snap();
        return;
    }
    // With four slots the order from slot 0 is 1, 2, 3, 1 and so on; the single song in slot 0 is
    // not part of the cycle.
    const int prev = playposi;
    // A slot outside the songs (a save's) goes back to the list's start.
    playposi = prev >= 0 && prev < songs.Size() - 1 ? prev + 1 : 1;
    float wait = SKIP;
    if (prev != 0) {
        wait = RandomBetween(pausemin, pausemax);
        // Written as a negation so that a wait that is no number also becomes SKIP.
        if (!(wait >= SKIP)) wait = SKIP;
    }
    pause.Flip(wait);
}

void MusicChannel::Update(float dt) {
    // Read before the timer moves, to tell a pause that ends in this frame (start the song) from a
    // channel already idle (advance).
    const float old = pause.TimeLeft();
    pause.Update(dt);
    if (handle != -1 || pause.TimeLeft() > FADER_EPSILON) return;
    if (old > FADER_EPSILON) {
        StartCurrent();
        if (handle == -1) {
            Advance();
            // Replaces the random pause Advance may have set, so a song that cannot start costs no
            // waiting time.
            pause.Flip(SKIP);
        }
    } else {
        Advance();
    }
}

void MusicChannel::OnMusicFinished(int finished) {
    // A late report about a track already stopped or replaced carries another handle and must not
    // end the current one.
    if (handle == -1 || finished == -1 || finished != handle) return;
    handle = -1;
    path.clear();
    pause.Snap();
}

void MusicChannel::PlaySingle(const MusicDesc& desc) {
    // Slot 0 keeps its tag after the song has ended, so playing it again needs a different request
    // in between, such as an empty MusicDesc.
    if (songs.Size() > 0 && songs[0] == desc.tag && Near(fadein, desc.fadein) && Near(fadeout, desc.fadeout)) return;
    pause.Flip(SKIP);
    // Must come before playposi and fadeout change, since Stop fades the old song by its own
    // values. If a song was playing, its fade time also replaces the short pause set above: a
    // fadeout of 2 makes the new song wait 2 s.
    Stop();
    playposi = 0;
    fadein = desc.fadein;
    fadeout = desc.fadeout;
    if (songs.Empty()) songs.Add(desc.tag);
    else songs[0] = desc.tag;
}

void MusicChannel::SetList(const MusicList& list) {
    const int count = list.count < -1 ? -1 : list.count;
    // Slot 0 is left out of the comparison. A count of 0 asks for size 1 here but is stored as two
    // slots, so it is applied anew each time.
    bool same = songs.Size() == count + 1 && Near(pausemax, list.pausemax) && Near(pausemin, list.pausemin);
    for (int i = 0; same && i < count && i + 1 < songs.Size(); ++i) same = songs[i + 1] == list.songs[i];
    if (same) return;
    if (playposi == -1) pause.Flip(SKIP);
    // Only a list song is stopped. Between two list songs Stop does nothing, and the pause already
    // running leads to slot 1 of the new list.
    if (playposi > 0) Stop();
    playposi = playposi == 0 ? 0 : 1;
    pausemin = list.pausemin;
    pausemax = list.pausemax;
    if (count == -1) {
        songs.Clear();
        return;
    }
    const eTag single = songs.Empty() ? eTag() : songs[0];
    // Keeps at least one list slot beside slot 0: a count of 0 gives two slots, a count of 3 gives
    // four. The count must not exceed MusicList::MAX_SONGS, which fills the array.
    songs.Resize(count + 1 < 2 ? 2 : count + 1);
    songs[0] = single;
    if (count == 0) songs[1] = eTag();
    for (int i = 0; i < count; ++i) songs[i + 1] = list.songs[i];
}

// A loaded pause has a new channel's value and runs towards its target: it counts as well, or a
// second save would lose it.
bool MusicChannel::PauseDiffersFromNew() const {
    const Fader fresh;
    return !Near(pause.Value(), fresh.Value()) || !Near(pause.Target(), fresh.Target()) ||
           !Near(pause.TimeLeft(), fresh.TimeLeft());
}

// Compares settings, songs, position and pause; handle, path and tag are left out.
bool MusicChannel::DiffersFromNew() const {
    static const MusicChannel fresh;
    if (!Near(fadein, fresh.fadein) || !Near(fadeout, fresh.fadeout) || !Near(pausemin, fresh.pausemin) ||
        !Near(pausemax, fresh.pausemax) || PauseDiffersFromNew())
        return true;
    if (songs.Size() != fresh.songs.Size() || playposi != fresh.playposi) return true;
    for (int i = 0; i < songs.Size(); ++i)
        if (songs[i] != fresh.songs[i]) return true;
    return false;
}

}  // namespace Game::Sound
