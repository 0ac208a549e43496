/*
 * Runs a spoken message through two tags: a new key fills the pending tag, a sound update moves it
 * to the current tag once the log is quiet, and a later update clears the current tag and calls
 * the listener. The timer and the channel's playing state together decide when that later update
 * comes.
 */
#include "Game/Sound/VoiceNotifier.h"

#include "Game/Sound/LogLogic.h"
#include "Game/Sound/MusicEntryPoints.h"
#include "Game/Sound/ZQMusic.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/scene/SceneEvents.h"

namespace Game::Sound {

namespace {

MusicChannel* MessageChannel() {
    ZQMusic* music = ZQMusic::Instance();
    return music ? music->FindChannel(eTag(CHANNEL_MESSAGE)) : nullptr;
}

}  // namespace

eTag VoiceTag(const std::string& key) { return eTag(VOICE_FOLDER + key); }

VoiceNotifier& VoiceNotifier::Instance() {
    static VoiceNotifier notifier;
    return notifier;
}

void VoiceNotifier::SetMessageKey(const std::string& key, int messageId) {
    if (key.size() > 1 && key[0] == '#') SetVoice(key);
    m_messageId = messageId;
}

void VoiceNotifier::SetVoice(const std::string& key) {
    if (key == "#_") {
        if (MusicChannel* channel = MessageChannel()) channel->PlaySingle(MusicDesc());
        m_timer.Snap();
        m_current = eTag();
        m_pending = eTag();
        return;
    }
    // Clearing the current tag drops a running message without a finished call and lets the next
    // quiet update start this one.
    m_pending = VoiceTag(key);
    m_current = eTag();
}

void VoiceNotifier::Subscribe() { SetHandler(xScene::EV_SOUND_UPDATE, true); }
void VoiceNotifier::Unsubscribe() { SetHandler(xScene::EV_SOUND_UPDATE, false); }

void VoiceNotifier::HandleEvent(const eEvent& event) {
    if (event.Id() == xScene::EV_SOUND_UPDATE) Update(eQuantImpl::delta);
}

void VoiceNotifier::Update(float dt) {
    const bool quiet = LogLogic::Instance().IsQuiet();
    m_timer.Update(dt);
    MusicChannel* channel = MessageChannel();
    if (m_current.empty() && !m_pending.empty() && quiet) {
        if (channel) channel->PlaySingle({m_pending, 0.1f, 0.1f});
        m_timer.Flip(VOICE_MESSAGE_MIN_SECONDS);
        m_current = m_pending;
        m_pending = eTag();
    }
    // Both conditions must hold: a 2-second line is reported after 5 seconds, an 8-second line
    // after 8. Without a channel the timer alone decides.
    if (!m_current.empty() && m_pending.empty() && m_timer.TimeLeft() <= FADER_EPSILON &&
        !(channel && channel->IsPlaying())) {
        // The listener runs before the current tag is cleared, so IsIdle is still false inside it.
        if (m_finished) m_finished(m_messageId);
        m_timer.Snap();
        m_current = eTag();
    }
}

void VoiceNotifier::Reset() {
    m_current = eTag();
    m_pending = eTag();
    m_timer = Fader();
    m_messageId = 0;
}

}  // namespace Game::Sound
