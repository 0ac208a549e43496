/*
 * Answers the scene state questions from the current scene pointer, so readiness and game mode
 * read false whenever no scene exists.
 */
#include "engine/scene/State.h"

#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"

namespace xScene {

eState state;

bool eState::SceneExist() const { return eScene::the != nullptr; }
bool eState::Ready() const { return m_ready && eScene::the != nullptr; }
bool eState::GameMode() const { return eScene::the && eScene::the->GameMode(); }
eManager* eState::CurrentManager(int) const { return WorkingManager; }

}  // namespace xScene
