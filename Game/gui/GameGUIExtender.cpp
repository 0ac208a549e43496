/*
 * Forwards the scene's paint pass to RenderGUI, which skips drawing while the interface is hidden
 * or not up.
 */
#include "Game/gui/GameGUIExtender.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/gui/GameGUIFrame.h"

namespace Game {

void GameGUIExtender::Paint() { RenderGUI(); }

const xScene::eExtender::eIR_Info& GameGUIExtender::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<GameGUIExtender>();
}

}  // namespace Game
