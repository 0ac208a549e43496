/*
 * Exchanges the six volumes with the options data and turns them into channel levels under
 * "audio/". Update gathers whether a value really moved and calls ApplyVolumes once at the end, so
 * an exchange that changes nothing leaves the channels alone.
 */
#include "Game/SaveLoad/SoundOptions.h"

#include "Game/SaveLoad/ZQOptions.h"
#include "engine/dda/Declare.h"
#include "engine/dda/ExchangeWithin.h"

namespace Game {

namespace {

// A volume is from 0 to 1: a player's file that holds another is refused.
bool ExchangeVolume(const char* name, float& volume) {
    const float before = volume;
    // The exchange must stand first: it writes volume, which is then compared with the value from
    // before it.
    return xDda::ExchangeWithin(name, volume, 0.0f, 1.0f) && volume != before;
}

void SetChannel(const char* path, float volume) {
    ZQOptions::Set(std::string("audio/") + path, xDda::eValue::Of(ZQOptions::ClampVolume(volume)));
}

}  // namespace

void SoundOptions::Update() {
    if (!xDda::SublevelBegin("zq_audio")) return;
    bool changed = false;
    // Every exchange runs: a load or a page wants each value, whichever changed first.
    changed = ExchangeVolume("master", m_master) || changed;
    changed = ExchangeVolume("environment", m_environment) || changed;
    changed = ExchangeVolume("voice", m_voice) || changed;
    changed = ExchangeVolume("interface", m_interface) || changed;
    changed = ExchangeVolume("sfx", m_sfx) || changed;
    changed = ExchangeVolume("music", m_music) || changed;
    xDda::SublevelEnd();
    if (changed) ApplyVolumes();
}

void SoundOptions::ApplyVolumes() {
    const float m = m_master;
    // Doubling makes 0.5 neutral: master 0.5 leaves a volume as it is, and master 1 with
    // environment 0.8 gives 1.6, cut to 1.
    const float environment = ZQOptions::ClampVolume(2.0f * m * m_environment);
    const float voice = ZQOptions::ClampVolume(2.0f * m * m_voice);
    SetChannel("music/ambience", environment);
    SetChannel("sound/environment", environment);
    // Voice is clamped before the subtraction, so full voice gives 0.8 here; voice 0.1 gives -0.1,
    // which SetChannel raises to 0.
    SetChannel("music/log", voice - 0.2f);
    SetChannel("music/message", voice - 0.05f);
    SetChannel("sound/voice", voice);
    SetChannel("sound/interface", 2.0f * m * m_interface);
    SetChannel("sound/sfx", 2.0f * m * m_sfx);
    SetChannel("music/main_music", 2.0f * m_music * m);
}

}  // namespace Game
