#include "Game/CSS/CSSManager.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"

namespace Game {

void CSSManager::Rewind() {
    if (m_state == STATE_PLAYING) m_state = STATE_REWINDING;
}

int CSSManager::HandleKey(int code, uint32_t flags, uint32_t modifiers) {
    if (m_state != STATE_PLAYING) return 0;
    const bool released = (flags & 0x2u) != 0;
    if (released && modifiers == 0 && (code == 1 || code == 28 || code == 57)) Rewind();
    return 2;
}

const xScene::eExtender::eIR_Info& CSSManager::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<CSSManager>();
}

CSSManager* GetCutSceneManager() { return Utility::FindSceneExtender<CSSManager>(); }

}  // namespace Game
