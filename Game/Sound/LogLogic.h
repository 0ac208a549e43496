#pragma once
// Speaks the voice of an event-log entry on the music channel "log", one entry at a time and never
// while a voice message is pending or playing (VoiceNotifier). After a log voice the log stays
// busy for the log sound delay ("zqLogSoundDelay", 3 s at first); a key arriving while it is busy
// is dropped. With the delay 0 the log is never quiet, so no log key is taken and no voice
// message starts.
//
//     Game::Sound::LogLogic::Instance().SetLogKey("#log_building_done");
#include <string>

#include "Game/Sound/Fader.h"
#include "engine/core/Eventable.h"
#include "engine/core/Tag.h"

namespace Game::Sound {

class LogLogic : public eEventable {
public:
    static LogLogic& Instance();

    // Taken only when the key has more than one character, begins with "#" and the log is quiet.
    void SetLogKey(const std::string& key);
    // The delay is greater than the timer's time left and the "log" channel is silent.
    bool IsQuiet() const;

    void Subscribe();
    void Unsubscribe();
    void HandleEvent(const eEvent& event) override;
    void Update(float dt);

    static void SetSoundDelay(float seconds);
    static float SoundDelay();

    const eTag& Pending() const { return m_pending; }
    const Fader& Timer() const { return m_timer; }
    // Back to the state at program start, the delay 3 s (tests).
    void Reset();

private:
    eTag m_pending;
    Fader m_timer;
};

}  // namespace Game::Sound
