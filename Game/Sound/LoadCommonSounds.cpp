/*
 * Runs the sound start-up steps one after another; the ducking table is loaded before the music's
 * Init receives the mixer.
 */
#include "Game/Sound/LoadCommonSounds.h"

#include "Game/Sound/Audibility.h"
#include "Game/Sound/DuckingMixer.h"
#include "Game/Sound/GlobalSoundDesc.h"
#include "Game/Sound/ZQMusic.h"

namespace Game::Sound {

void LoadCommonSounds() {
    if (GlobalSoundDesc* catalogue = GlobalSoundDesc::Instance()) catalogue->InitLoad();
    InstallAudibilityHandler();
    LoadDuckingTable();
    if (ZQMusic* music = ZQMusic::Instance()) music->Init(DuckingMixer::Instance());
}

}  // namespace Game::Sound
