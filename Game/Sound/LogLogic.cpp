/*
 * Holds at most one log voice key and plays it on the log channel at a sound update that finds the
 * voice notifier idle. SetLogKey stores the key if IsQuiet allows it; Update hands it to the
 * channel and restarts m_timer. The delay is one value for the whole process.
 */
#include "Game/Sound/LogLogic.h"

#include "Game/Sound/MusicEntryPoints.h"
#include "Game/Sound/VoiceNotifier.h"
#include "Game/Sound/ZQMusic.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/scene/SceneEvents.h"

namespace Game::Sound {

namespace {

float g_delay = 3.0f;

MusicChannel* LogChannel() {
    ZQMusic* music = ZQMusic::Instance();
    return music ? music->FindChannel(eTag(CHANNEL_LOG)) : nullptr;
}

}  // namespace

LogLogic& LogLogic::Instance() {
    static LogLogic logic;
    return logic;
}

// A delay that is no number counts as 0, as a negative one does.
void LogLogic::SetSoundDelay(float seconds) { g_delay = seconds > 0.0f ? seconds : 0.0f; }
float LogLogic::SoundDelay() { return g_delay; }

void LogLogic::SetLogKey(const std::string& key) {
    // A pending key does not count as busy, so a second key taken before Update plays the first
    // replaces it.
    if (key.size() > 1 && key[0] == '#' && IsQuiet()) m_pending = VoiceTag(key);
}

bool LogLogic::IsQuiet() const {
    const MusicChannel* channel = LogChannel();
    return g_delay > m_timer.TimeLeft() && !(channel && channel->IsPlaying());
}

void LogLogic::Subscribe() { SetHandler(xScene::EV_SOUND_UPDATE, true); }
void LogLogic::Unsubscribe() { SetHandler(xScene::EV_SOUND_UPDATE, false); }

void LogLogic::HandleEvent(const eEvent& event) {
    if (event.Id() == xScene::EV_SOUND_UPDATE) Update(eQuantImpl::delta);
}

void LogLogic::Update(float dt) {
    m_timer.Update(dt);
    MusicChannel* channel = LogChannel();
    if (!m_pending.empty() && VoiceNotifier::Instance().IsIdle()) {
        if (channel) {
            // PlaySingle ignores a request equal to what slot 0 holds. Putting the empty song
            // there first lets the same voice play twice running.
            channel->PlaySingle(MusicDesc());
            channel->PlaySingle({m_pending, 0.1f, 0.1f});
        }
        m_timer.Flip(g_delay);
        // Cleared even without a channel, so the key is dropped and not kept for later.
        m_pending = eTag();
    }
    if (channel && channel->IsPlaying()) m_timer.Flip(g_delay);
}

void LogLogic::Reset() {
    m_pending = eTag();
    m_timer = Fader();
    g_delay = 3.0f;
}

}  // namespace Game::Sound
