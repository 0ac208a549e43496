/*
 * Forwards the game's music requests to the named channels of the current ZQMusic, looked up anew
 * on each call. Single songs go through PlaySingle, lists through SetList, and silence is
 * requested with an empty tag. AdvanceSoundTime instead sends sound updates in a loop.
 */
#include "Game/Sound/MusicEntryPoints.h"

#include <algorithm>

#include "Game/Sound/VoiceNotifier.h"
#include "Game/Sound/ZQMusic.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/scene/SceneEvents.h"

namespace Game::Sound {

namespace {

MusicChannel* Channel(const char* tag) {
    ZQMusic* music = ZQMusic::Instance();
    return music ? music->FindChannel(eTag(tag)) : nullptr;
}

MusicList OneSong(const eTag& tag) {
    MusicList list;
    list.count = 1;
    list.songs[0] = tag;
    return list;
}

}  // namespace

void PlayDefault(const MusicDesc& desc) {
    if (MusicChannel* channel = Channel(CHANNEL_MAIN)) channel->PlaySingle(desc);
}

void PlayTag(const eTag& tag) { PlayList(OneSong(tag)); }

void PlayList(const MusicList& list) {
    if (MusicChannel* channel = Channel(CHANNEL_MAIN)) channel->SetList(list);
}

void PlayMainMusicList(const MusicList& list) {
    MusicList bounded = list;
    // A count of -1 would make SetList drop every slot, the single song's included; here it
    // becomes 0, which leaves slot 0 alone.
    bounded.count = std::clamp(list.count, 0, MusicList::MAX_SONGS);
    PlayList(bounded);
}

void PlayAmbience(const std::string& name) {
    if (MusicChannel* channel = Channel(CHANNEL_AMBIENCE)) channel->SetList(OneSong(eTag(name)));
}

void PlayForState(int flags) {
    if (flags & 1) PlayDefault(MusicDesc());
    if (flags & 2) PlayList(OneSong(eTag()));
    if (flags & 4) PlayAmbience("");
    if (flags & 8) {
        VoiceNotifier::Instance().SetMessageKey("#_", -1);
        if (MusicChannel* channel = Channel(CHANNEL_MESSAGE)) channel->PlaySingle(MusicDesc());
    }
    if (flags & 16) {
        if (MusicChannel* channel = Channel(CHANNEL_LOG)) channel->PlaySingle(MusicDesc());
    }
}

void AdvanceSoundTime(float seconds) {
    // Bounded: a huge or endless time must not hold the loading screen for ever.
    for (int sent = 0; seconds > 1.1920929e-7f && sent < MAX_ADVANCE_UPDATES; ++sent) {
        eEvent(xScene::EV_SOUND_UPDATE).Send();
        // The lower bound keeps the loop moving when delta is 0. With a delta of 0.05, one second
        // takes about 20 updates, and the limit of 1000 covers about 50 s.
        const float step = eQuantImpl::delta > 0.0001f ? eQuantImpl::delta : 0.0001f;
        seconds -= step;
    }
}

}  // namespace Game::Sound
