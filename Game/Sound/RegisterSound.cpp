/*
 * Enters the sound code into the engine's registries: scene and entity extenders, console
 * commands, the music flag and the sound page. RegisterSound calls RegisterEntitySounds, which
 * also works alone and sets the hooks through which extender code reaches the sounds. The
 * set-aside step hides the running game's music and returns the function that brings it back.
 */
#include "Game/Sound/RegisterSound.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/ExtenderSounds.h"
#include "Game/Sound/AskManager.h"
#include "Game/Sound/EntitySoundEvent.h"
#include "Game/Sound/EntitySoundProp.h"
#include "Game/Sound/SceneValidListener.h"
#include "Game/Sound/SceneValidListenerInstantSnd.h"
#include "Game/Sound/SceneValidListenerInterfaceFixer.h"
#include "Game/Sound/SoundConsoleCommands.h"
#include "Game/Sound/SoundEventName.h"
#include "Game/Sound/SoundPage.h"
#include "Game/Sound/UnitVoice.h"
#include "Game/Sound/ZQMusic.h"
#include "Game/Sound/ZQMusicStorer.h"
#include "Game/Sound/eSound.h"
#include "engine/audio/Music.h"
#include "engine/core/Entry.h"
#include "engine/scene/Aside.h"

namespace Game {

void RegisterSound() {
    Utility::RegisterSceneExtender<Sound::ZQMusicStorer>();
    Utility::RegisterSceneExtender<Sound::SceneValidListener>();
    Utility::RegisterSceneExtender<Sound::SceneValidListenerInstantSnd>();
    Utility::RegisterSceneExtender<Sound::SceneValidListenerInterfaceFixer>();
    Utility::RegisterSceneExtender<Sound::AskManager>();
    Sound::RegisterSoundConsoleCommands();
    xAudio::xMusic::eInfo::eFlags::Register("scene");
    Sound::RegisterEntitySounds();
    Sound::RegisterSoundPage();
    // A saved game read aside (engine/scene/Aside.h) neither plays, sets nor silences the running
    // game's music and sounds.
    xScene::RegisterSetAside([] {
        Sound::ZQMusic* music = Sound::ZQMusic::Instance();
        // Saved because a SceneValidListener of the scene read aside sets this shared flag when it
        // goes, which would leave the running game silent.
        const bool invalid = Sound::SoundSceneInvalid;
        // Without an instance the music entry points and LogLogic find no channel, so their
        // requests do nothing. The pointer has to be read before this.
        Sound::ZQMusic::SetInstance(nullptr);
        // Captures by value, since the returned function runs after these locals are gone.
        return [music, invalid] {
            Sound::ZQMusic::SetInstance(music);
            Sound::SoundSceneInvalid = invalid;
        };
    });
}

namespace Sound {

void RegisterEntitySounds() {
    Utility::RegisterEntityExtender<eSound>();
    using Predicate = eEntry<bool (*)(xEntity::eEntity*)>;
    // Static, so the entry outlives this call for whatever the registry keeps of it.
    static Predicate predicate(eSound::NAME, &eSound::HasDefaultSound);
    // The search by name keeps a repeated call from appending the predicate twice.
    if (!Predicate::eDef::Get().Find(eSound::NAME)) Predicate::eDef::Get().Append(predicate);
    Utility::RegisterEntityExtender<EntitySoundProp>();
    ExtenderSoundHooks hooks;
    hooks.homeVisitorsChanged = &OnHomeVisitorsChanged;
    hooks.chestOpened = [](xEntity::eEntity* chest) { HandleEntitySoundEvent(chest, SE_CHEST_OPENING, false); };
    hooks.unitVoice = &NotifyPlayerUnitVoice;
    SetExtenderSoundHooks(hooks);
}

}  // namespace Sound

}  // namespace Game
