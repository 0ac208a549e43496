/*
 * Turns engine events into calls on the music channels and the ducking mixer. Init must run before
 * there are channels to find; until then FindChannel gives null and updates do nothing. The mixer
 * is a borrowed pointer and may be null, so each use tests it.
 */
#include "Game/Sound/ZQMusic.h"

#include <cstdio>

#include "Game/Sound/DuckingMixer.h"
#include "Game/Sound/LogLogic.h"
#include "Game/Sound/MusicEntryPoints.h"
#include "Game/Sound/VoiceNotifier.h"
#include "engine/audio/Music.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/dda/AudioOptions.h"
#include "engine/scene/SceneEvents.h"

namespace Game::Sound {

namespace {
ZQMusic* g_instance = nullptr;
}

ZQMusic::ZQMusic() = default;

ZQMusic::~ZQMusic() {
    // The notifier and the log logic are reached through their own Instance calls and are not
    // members, so their subscriptions have to be ended here by hand.
    VoiceNotifier::Instance().Unsubscribe();
    LogLogic::Instance().Unsubscribe();
    // Clears the pointer only when it is this player, so destroying an old player after a new one
    // was installed leaves the new one in place.
    if (g_instance == this) g_instance = nullptr;
}

ZQMusic* ZQMusic::Instance() { return g_instance; }
void ZQMusic::SetInstance(ZQMusic* instance) { g_instance = instance; }

void ZQMusic::Init(DuckingMixer* mixer) {
    SetHandler(xAudio::xMusic::EV_MUSIC_FINISHED, true);
    SetHandler(xScene::EV_SOUND_UPDATE, true);
    SetHandler(xScene::EV_SCENE_CLOSING, true);
    SetHandler(EV_AUDIO_OPTIONS_CHANGED, true);
    // Emptying the list first lets Init run again without doubling the channels. Pointers from an
    // earlier FindChannel must not be kept across it.
    m_channels.Clear();
    if (const auto* manager = xAudio::xMusic::eManager::Get()) {
        for (const eTag& engineChannel : manager->Channels()) {
            MusicChannel channel;
            channel.tag = engineChannel;
            m_channels.Add(channel);
        }
    }
    m_mixer = mixer;
    if (m_mixer) {
        m_mixer->LoadDuckingTable();
        m_mixer->ApplyOptions();
    }
    VoiceNotifier::Instance().Subscribe();
    LogLogic::Instance().Subscribe();
}

MusicChannel* ZQMusic::FindChannel(const eTag& tag) {
    for (MusicChannel& channel : m_channels)
        if (channel.tag == tag) return &channel;
    // An unknown tag falls back to the first channel, so a non-null result does not prove that the
    // tag exists.
    return m_channels.Empty() ? nullptr : &m_channels[0];
}

void ZQMusic::HandleEvent(const eEvent& event) {
    switch (event.Id()) {
        case xScene::EV_SOUND_UPDATE:
            SoundUpdate(eQuantImpl::delta);
            break;
        case xAudio::xMusic::EV_MUSIC_FINISHED:
            if (auto* data = event.DataAs<xAudio::xMusic::eFinishedEventData>(); data && data->finished)
                for (MusicChannel& channel : m_channels) channel.OnMusicFinished(data->handle);
            break;
        case EV_AUDIO_OPTIONS_CHANGED:
            if (m_mixer) m_mixer->ApplyOptions();
            break;
        case xScene::EV_SCENE_CLOSING:
            PlayAmbience("");
            break;
        default:
            break;
    }
}

void ZQMusic::SoundUpdate(float dt) {
    // The channels go first, so the mixer's own update works with the activity of this frame.
    for (MusicChannel& channel : m_channels) {
        channel.Update(dt);
        if (m_mixer) m_mixer->SetChannelActive(channel.tag, channel.IsPlaying());
    }
    if (m_mixer) m_mixer->Update(dt);
}

void ZQMusic::GetChannelsDebugText(std::string& out) const {
    for (const MusicChannel& channel : m_channels) {
        const eTag song = channel.CurrentSong();
        // A channel "ambience" with no song and no pause left reads "ambience=X x  0.0; ".
        out += channel.tag.str() + "=" + (song.empty() ? std::string("X") : song.str());
        out += channel.IsPlaying() ? " V " : " x ";
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, " %.1f", channel.pause.TimeLeft());
        out += buffer;
        out += "; ";
    }
}

void ZQMusic::GetDuckingDebugText(std::string& out) const {
    if (m_mixer) m_mixer->GetDebugText(out);
}

}  // namespace Game::Sound
