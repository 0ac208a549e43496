/*
 * Keeps the shared flag SoundSceneInvalid in step with the scene: the started event clears it,
 * while closing, Destroy and the destructor set it. As the flag belongs to the process, a listener
 * that goes sets it even if another scene is still running.
 */
#include "Game/Sound/SceneValidListener.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneEvents.h"

namespace Game::Sound {

bool SoundSceneInvalid = true;

SceneValidListener::~SceneValidListener() { SoundSceneInvalid = true; }

const xScene::eExtender::eIR_Info& SceneValidListener::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<SceneValidListener>();
}

void SceneValidListener::Init() {
    SetHandler(xScene::EV_SCENE_STARTED, true);
    SetHandler(xScene::EV_SCENE_CLOSING, true);
}

void SceneValidListener::Destroy() {
    DropHandlers();
    SoundSceneInvalid = true;
}

void SceneValidListener::HandleEvent(const eEvent& event) {
    if (event.Id() == xScene::EV_SCENE_STARTED) SoundSceneInvalid = false;
    else if (event.Id() == xScene::EV_SCENE_CLOSING) SoundSceneInvalid = true;
}

}  // namespace Game::Sound
