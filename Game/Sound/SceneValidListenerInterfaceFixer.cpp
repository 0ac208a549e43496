#include "Game/Sound/SceneValidListenerInterfaceFixer.h"

#include "GUI/SystemLevel/Interfaces/System.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Sound/InterfaceSoundManager.h"

namespace Game::Sound {

namespace {

// The game's interface sound manager when the interface runs with it, else null: only the
// interface's start-up selects one, and its shut-down selects none again.
InterfaceSoundManager* CurrentInterfaceSounds() {
    return dynamic_cast<InterfaceSoundManager*>(GUI::System::GetSoundManager());
}

}  // namespace

const xScene::eExtender::eIR_Info& SceneValidListenerInterfaceFixer::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<SceneValidListenerInterfaceFixer>();
}

void SceneValidListenerInterfaceFixer::Init() {
    if (InterfaceSoundManager* sounds = CurrentInterfaceSounds()) sounds->LoadTable();
}

void SceneValidListenerInterfaceFixer::Destroy() {
    if (InterfaceSoundManager* sounds = CurrentInterfaceSounds()) sounds->Clear();
}

}  // namespace Game::Sound
