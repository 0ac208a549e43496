/*
 * Runs a list of video tracks through the single video dialog. PlayListFile or PlayFile fills
 * m_tracks and starts the first track; after that each stopped event from the dialog reaches
 * HandleEvent, which drops the finished track in consume mode and calls StartNext. m_active
 * decides whether those events count, so it is cleared before a list is replaced and set only
 * after the first video has been started.
 */
#include "Game/gui/video/VideoPlayList.h"

#include <algorithm>

#include "Game/engine_control/Application.h"
#include "Game/gui/video/Video.h"
#include "Game/user/ProfileManager.h"
#include "StdLibrary/Std/StringTrim.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/io/GetStream.h"

namespace Game::Ui {

namespace {

// A missing profile manager counts as no active profile. PlayListFile keeps "once" tracks only in
// that case.
bool NoActiveProfile() {
    ProfileManager* profiles = Application::Instance().GetProfileManager();
    return !profiles || profiles->ActiveProfileName().empty();
}

const char* kBlanks = " \t\r\n\v\f";

}  // namespace

VideoPlayList::VideoPlayList() { SetHandler(Video::EV_VIDEO_STOPPED, true); }

// Each line is a track name, optionally followed by a blank and an option. For "intro.ogg once"
// and "logo.ogg" with onceAllowed false, only "logo.ogg" is kept. Any other option is dropped and
// its track kept.
std::vector<std::string> VideoPlayList::ParseTracks(std::string_view text, bool onceAllowed) {
    std::vector<std::string> tracks;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        // Removing the '\r' first lets an empty line end the list in files with Windows line ends
        // too.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) break;  // the list ends at the first empty line
        size_t blank = line.find_first_of(kBlanks);
        if (blank == std::string_view::npos) {
            tracks.emplace_back(line);
        } else {
            std::string option(line.substr(blank + 1));
            StdLib::Trim(option, kBlanks);
            if (option != "once" || onceAllowed) tracks.emplace_back(line.substr(0, blank));
        }
        at = end + 1;
    }
    return tracks;
}

void VideoPlayList::Clear() {
    if (!m_tracks.empty() && Video::IsPlaying()) Video::StopCurrent();
    m_next = 0;
    m_tracks.clear();
}

bool VideoPlayList::PlayListFile(const std::string& fileName, int mode) {
    // Must precede Clear, which may stop a video: with the flag down, HandleEvent ignores that
    // stopped event and starts nothing.
    m_active = false;
    m_mode = MODE_CONSUME;
    Clear();
    m_onceAllowed = NoActiveProfile();
    m_mode = mode;
    std::unique_ptr<xIo::eStream> stream = xIo::GetStream(fileName, 1, 32768);
    if (!stream) return false;
    std::string text = stream->ReadAll();
    stream.reset();
    m_tracks = ParseTracks(text, m_onceAllowed);
    if (m_tracks.empty()) return false;
    // Consuming takes tracks from the back, so the list is turned round: a, b, c is stored as c,
    // b, a and plays a first.
    if (m_mode & MODE_CONSUME) std::reverse(m_tracks.begin(), m_tracks.end());
    StartNext();
    // Asks the dialog, not the track: if the track cannot be opened but the error video plays
    // instead, the list still counts as started.
    m_active = Video::IsPlaying();
    return m_active;
}

bool VideoPlayList::PlayFile(const std::string& track, int mode) {
    m_active = false;
    m_mode = MODE_CONSUME;
    Clear();
    m_mode = mode;
    m_tracks = {track};
    StartNext();
    m_active = Video::IsPlaying();
    return m_active;
}

void VideoPlayList::Stop() {
    m_active = false;
    m_mode = MODE_CONSUME;
    Clear();
}

bool VideoPlayList::IsPlaying() const { return !m_tracks.empty() && Video::IsPlaying(); }

// MODE_BACKGROUND combines with the other bits: 6 cycles on the full-screen layer. If both consume
// and cycle are set, consume wins.
void VideoPlayList::StartNext() {
    if (m_tracks.empty()) return;
    const bool interfaceLayer = (m_mode & MODE_BACKGROUND) == 0;
    if (m_mode & MODE_CONSUME) {
        Video::Start("/video/" + m_tracks.back(), interfaceLayer, false);
    } else if (m_mode & MODE_CYCLE) {
        if (m_next >= m_tracks.size()) m_next = 0;
        // A single track is looped by the dialog itself, so no stopped event comes between rounds
        // and m_next stays 0. With two tracks m_next goes 0, 1, 0.
        const bool single = m_tracks.size() == 1;
        Video::Start("/video/" + m_tracks[m_next], interfaceLayer, single);
        if (single) return;
        ++m_next;
        if (m_next >= m_tracks.size()) m_next = 0;
    } else {
        xDebug::Warning(0, "gui/video/VideoPlayList", __LINE__, "unknown video list play mode - can not select next track");
    }
}

void VideoPlayList::HandleEvent(const eEvent& event) {
    // If another video is already playing when the event arrives, the list does not start its next
    // track over it.
    if (event.Id() != Video::EV_VIDEO_STOPPED || !m_active || Video::IsPlaying()) return;
    // The track stays in m_tracks while it plays and is removed only here. After the last one,
    // StartNext finds the list empty and returns.
    if ((m_mode & MODE_CONSUME) && !m_tracks.empty()) m_tracks.pop_back();
    StartNext();
}

}  // namespace Game::Ui
