#pragma once
// Sets the volume of every audio channel of the engine: the player's volume option for it times a
// duck level. While a channel is active (a music channel plays; the pseudo-channel "sound", the
// sound effects, always counts as active) the ducking table lowers the others, fading down in the
// duck-down time and back up in the restore time ("zqSoundDuck", each 0.1 to 7 s, 0.1 at first).
// The volume of "sound" goes to the scene's four sound channels ("sfx", "environment", "voice",
// "interface"), each scaled by its own option.
//
// The table is the sheet "ducking" of "/gameData/music/ducking.xml": the header row names the
// channels (cell 0 unused), and data row r holds in column c the level to which channel r is
// lowered while channel c is active (1: no ducking; a cell that is no number counts as 1). The
// rows come in the order of the columns. More than 5 channels is the fatal "StackArray<%d>:
// overflow %d"; a row with too few cells is reported, naming the file and the row, and leaves the
// table empty; a workbook without the sheet leaves it empty too, and so does a missing file, which
// is reported. A file that is no workbook stops the start-up, naming the file.
//
// The application creates one and installs it as Instance(); ZQMusic loads it and runs Update
// once a frame.
#include <string>

#include "Game/Sound/Fader.h"
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/Tag.h"

namespace Game::Sound {

class DuckingMixer {
public:
    static constexpr int MAX_CHANNELS = 5;
    static constexpr int MAX_ENTRIES = 25;
    static constexpr const char* TABLE_FILE = "/gameData/music/ducking.xml";
    static constexpr const char* TABLE_SHEET = "ducking";
    static constexpr const char* SOUND_CHANNEL = "sound";

    struct Channel {
        eTag tag;
        bool active = false;
        Fader duck;
        float volume = 1.0f;
        Channel() { duck.value = duck.target = 1.0f; }
    };

    static DuckingMixer* Instance();
    static void SetInstance(DuckingMixer* instance);

    // The table anew (every call starts from an empty table).
    void LoadDuckingTable();
    // The channels' volume options and the four scene-sound multipliers; every volume is passed to
    // the engine on the next Update.
    void ApplyOptions();
    // A tag without a channel is ignored.
    void SetChannelActive(const eTag& tag, bool active);
    void Update(float dt);
    // "sound" goes to the scene's sound channels (when the scene has its "sound" extender), any
    // other tag to the music manager.
    void SetChannelVolume(const eTag& tag, float volume);
    // "<tag>=<volume x duck> " per channel.
    void GetDebugText(std::string& out) const;

    const StackArray<Channel, MAX_CHANNELS>& Channels() const { return m_channels; }
    const StackArray<float, MAX_ENTRIES>& Matrix() const { return m_matrix; }
    float Multiplier(int index) const { return m_multipliers[index]; }

    // The process-wide fade times, each clamped into [0.1, 7] seconds.
    static void SetFadeTimes(float duckDown, float restore);
    static float DuckDownTime();
    static float RestoreTime();

private:
    void ReadTable();

    StackArray<float, MAX_ENTRIES> m_matrix;
    StackArray<Channel, MAX_CHANNELS> m_channels;
    bool m_force = false;
    // "sfx", "environment", "voice", "interface".
    float m_multipliers[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};

// The application's mixer loads its table.
void LoadDuckingTable();

}  // namespace Game::Sound
