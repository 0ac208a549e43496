#pragma once
// The player's options: one object over the engine's option registry, with the game's three
// groups - the game's own switches, the video values, the volumes - beside the engine's values.
// Option files are the registry's stored page: "\interface\cs\default_options.set" (every
// default), "\interface\cs\default_audio.set", the three video presets, and each profile's
// "zq_options.set" in its folder of the player's profile location.
//
// Made at start-up (Create), then loaded from the defaults or from the active profile's file;
// every profile that becomes active puts its own file in force. On quitting (event 16) it saves
// itself and the profiles, and leaves Instance at once; the object itself is freed later, never
// under the handler that runs.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/EventData.h"
#include "engine/core/Eventable.h"
#include "engine/dda/Options.h"
#include "engine/dda/Value.h"

namespace Game {

class Profile;
class GameSpecificOptions;
class VideoOptions;
class SoundOptions;

// Event 7000074: the options were applied, or cancelled.
class OptionsAppliedEventData : public eEventData {
public:
    explicit OptionsAppliedEventData(bool cancelled) : cancel(cancelled) {}
    const char* ClassName() const override { return "class Game::OptionsAppliedEventData"; }
    bool cancel;
};

class ZQOptions : public eEventable, public eOptions {
public:
    static constexpr int EV_QUIT = 16;
    static constexpr int EV_OPTIONS_APPLIED = 7000074;
    static constexpr const char* kDefaultOptions = "\\interface\\cs\\default_options.set";
    static constexpr const char* kDefaultAudio = "\\interface\\cs\\default_audio.set";

    ~ZQOptions() override;

    // Makes the one instance (again: the old one is freed first).
    static ZQOptions& Create();
    static ZQOptions* Instance();
    static bool Exists() { return Instance() != nullptr; }
    // Frees the instance and whatever quitting left behind (tests, shut-down).
    static void Destroy();

    // Loads an option file: a resource, or from a profile a name in the player's profile
    // location, which becomes the current file (a profile without one gets the defaults, or the
    // audio defaults once options were loaded, and a new file). False when nothing was loaded;
    // a malformed file is refused by name - with the line and the block for a key given twice, a
    // float that is no finite number and a number outside its range - and changes no value, but
    // a profile's file: the profile then gets the values of one without a file, and the file is
    // kept as it is (Save writes nothing) until the player confirms options (ConfirmChanges).
    bool Load(const std::string& name, bool fromProfile);
    // The default options, with the default resolution of the display.
    void LoadDefaults();
    void LoadForProfile(const Profile& profile);
    // The same for the active profile; nothing without one.
    void LoadForActiveProfile();
    // Writes every option to the current file; nothing while there is none, or while it is a
    // profile's file that could not be read (it is left as it was, also when the game quits).
    // Options unchanged since this run read or wrote the file are not written again (true), so
    // that a run that played beside another run of the profile does not undo that run's change;
    // a run that changed them writes them whole.
    bool Save();

    // Puts the pending changes in force (cancel: drops them and goes back to the profile's file),
    // then event 7000074 with the cancel flag.
    virtual void ApplyChanges(bool cancel) override;
    // The player accepts the options in the options window: ApplyChanges without cancelling, and
    // from now on they are written over a profile's file that could not be read.
    void ConfirmChanges();
    // Whether the profile's file could not be read and is kept as it is.
    bool FileRefused() const { return m_fileRefused; }

    void HandleEvent(const eEvent& event) override;

    // One option by its full name ("video/gamma") from the option service, and into it.
    static bool Get(const std::string& path, xDda::eValue& value);
    template <class T>
    static bool Get(const std::string& path, T& out) {
        xDda::eValue value;
        return Get(path, value) && value.Get(out);
    }
    static bool Set(const std::string& path, const xDda::eValue& value);
    static float ClampVolume(float x);

    // "profiles\<slot>\zq_options.set": the profile's file in the player's profile location.
    static std::string ProfileOptionsFile(const Profile& profile);

    const std::string& CurrentFile() const { return m_currentFile; }
    bool IsLoaded() const { return m_loaded; }

    GameSpecificOptions& GameSpecific() { return *m_gameSpecific; }
    VideoOptions& Video() { return *m_video; }
    SoundOptions& Sound() { return *m_sound; }

private:
    ZQOptions();
    // Pushes the values whose effects must run after a load once more through the service.
    void PushLoadedValues();
    // The values of a profile without a file: the defaults, or the audio defaults once options
    // were loaded.
    void LoadWithoutAFile();

    std::unique_ptr<GameSpecificOptions> m_gameSpecific;
    std::unique_ptr<VideoOptions> m_video;
    std::unique_ptr<SoundOptions> m_sound;
    std::string m_currentFile;
    bool m_loaded = false;
    bool m_fileRefused = false;
    // The page as this run last read it from the current profile file or wrote it there.
    std::optional<std::string> m_writtenPage;
    // The page as Save writes it.
    std::string PageText();
};

}  // namespace Game
