#include "Game/gui/interface/windows/LoadingScreenWindow.h"

#include "engine/scene/Scene.h"

namespace Game::Ui {

bool LoadingScreenWindow::IsSceneLoaded() {
    return xScene::eScene::the && !xScene::eScene::the->Location().Empty();
}

}  // namespace Game::Ui
