#pragma once
// Speaks the recorded voice of a game message (an advisor's message, a loading-screen hint) on
// the music channel "message", and reports the message's voice finished once it has ended and at
// least 5 seconds have passed since it started. A voice waits while the log is not quiet
// (LogLogic); a new message key replaces a waiting one at once.
//
//     Game::Sound::VoiceNotifier::Instance().SetMessageKey("#adv_welcome", messageId);
//
// The voice of key "#k" is the file "/music/voice/#k.mp3". It runs on the sound update (10018)
// while subscribed (ZQMusic::Init subscribes it). The game's message queue hears of it through the
// listener it installs when it is made (Game::Ui::StdMessagesQueue::OnVoiceFinished) and closes
// the advisor panel when its message is the one shown last; a message box stays open.
#include <string>

#include "Game/Sound/Fader.h"
#include "engine/core/Eventable.h"
#include "engine/core/Tag.h"

namespace Game::Sound {

inline constexpr const char* VOICE_FOLDER = "/music/voice/";
inline constexpr float VOICE_MESSAGE_MIN_SECONDS = 5.0f;

class VoiceNotifier : public eEventable {
public:
    static VoiceNotifier& Instance();

    // A key of more than one character beginning with "#" becomes the voice; the id is stored in
    // every case.
    void SetMessageKey(const std::string& key, int messageId);
    // "#_" stops the voice and returns to idle; any other key waits to start.
    void SetVoice(const std::string& key);
    bool IsIdle() const { return m_current.empty() && m_pending.empty(); }

    void Subscribe();
    void Unsubscribe();
    void HandleEvent(const eEvent& event) override;
    // One sound update of dt seconds.
    void Update(float dt);

    const eTag& Current() const { return m_current; }
    const eTag& Pending() const { return m_pending; }
    const Fader& Timer() const { return m_timer; }
    int MessageId() const { return m_messageId; }
    // Back to the state at program start (tests); the listener stays.
    void Reset();

    // Who hears that a message's voice has finished; none until the interface's message queue is
    // made, and before that no message of it can be shown.
    using FinishedListener = void (*)(int messageId);
    void SetFinishedListener(FinishedListener listener) { m_finished = listener; }

private:
    eTag m_current;
    eTag m_pending;
    Fader m_timer;
    int m_messageId = 0;
    FinishedListener m_finished = nullptr;
};

// The voice tag of a key: "/music/voice/" + key.
eTag VoiceTag(const std::string& key);

}  // namespace Game::Sound
