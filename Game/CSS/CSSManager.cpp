#include "Game/CSS/CSSManager.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"

namespace Game {

void CSSManager::Rewind() {
    if (m_state == STATE_PLAYING) m_state = STATE_REWINDING;
}

const xScene::eExtender::eIR_Info& CSSManager::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<CSSManager>();
}

CSSManager* GetCutSceneManager() { return Utility::FindSceneExtender<CSSManager>(); }

}  // namespace Game
