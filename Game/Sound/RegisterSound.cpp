#include "Game/Sound/RegisterSound.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Sound/SceneValidListener.h"
#include "Game/Sound/SceneValidListenerInstantSnd.h"
#include "Game/Sound/SoundConsoleCommands.h"
#include "Game/Sound/SoundGroupMap.h"
#include "Game/Sound/ZQMusicStorer.h"
#include "engine/audio/Music.h"

namespace Game {

void RegisterSound() {
    Utility::RegisterSceneExtender<Sound::ZQMusicStorer>();
    Utility::RegisterSceneExtender<Sound::SceneValidListener>();
    Utility::RegisterSceneExtender<Sound::SceneValidListenerInstantSnd>();
    Sound::RegisterSoundConsoleCommands();
    xAudio::xMusic::eInfo::eFlags::Register("scene");
    Utility::RegisterEntityExtender<Sound::SoundGroupMap>();
}

}  // namespace Game
