#pragma once
// A sequence of videos played through the video dialog: the start-up videos, the videos behind
// the main menu, after the credits and after a mission. A list plays each video once in file
// order (consume), or cycles through its videos until stopped; it goes on when the dialog tells
// that a video stopped.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Eventable.h"

namespace Game::Ui {

class VideoPlayList : public eEventable {
public:
    static constexpr int MODE_CONSUME = 1;
    static constexpr int MODE_CYCLE = 2;
    static constexpr int MODE_BACKGROUND = 4;

    VideoPlayList();

    // Reads a play-list file and starts it; true when a video plays afterwards.
    bool PlayListFile(const std::string& fileName, int mode);
    // A list of one track.
    bool PlayFile(const std::string& track, int mode);
    void Stop();
    // Stops and empties the tracks but keeps the active flag: a started list so cleared counts
    // as finished.
    void Clear();
    bool IsPlaying() const;

    void HandleEvent(const eEvent& event) override;

    // The tracks of a play-list text, as kept (without "once" tracks unless `onceAllowed`).
    static std::vector<std::string> ParseTracks(std::string_view text, bool onceAllowed);

    bool Active() const { return m_active; }
    const std::vector<std::string>& Tracks() const { return m_tracks; }
    int Mode() const { return m_mode; }

private:
    void StartNext();

    bool m_active = false;
    uint8_t m_next = 0;
    int m_mode = MODE_CONSUME;
    bool m_onceAllowed = false;
    std::vector<std::string> m_tracks;
};

}  // namespace Game::Ui
