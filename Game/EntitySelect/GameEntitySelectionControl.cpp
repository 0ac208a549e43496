#include "Game/EntitySelect/GameEntitySelectionControl.h"

#include "engine/core/Event.h"

namespace Game {

GameEntitySelectionControl::GameEntitySelectionControl() {
    SetHandler(EV_LEFT_CLICK, true);
    SetHandler(EV_RIGHT_CLICK, true);
    SetHandler(EV_LEFT_DOUBLE_CLICK, true);
}

GameEntitySelectionControl* GameEntitySelectionControl::Current() {
    return dynamic_cast<GameEntitySelectionControl*>(xSceneControl::Current());
}

void GameEntitySelectionControl::HandleEvent(const eEvent& event) {
    switch (event.Id()) {
        case EV_LEFT_CLICK: m_clickKind = CLICK_LEFT; return;
        case EV_RIGHT_CLICK: m_clickKind = CLICK_RIGHT; return;
        case EV_LEFT_DOUBLE_CLICK: m_clickKind = CLICK_LEFT_DOUBLE; return;
        default: eEntityManager::HandleEvent(event); return;
    }
}

void GameEntitySelectionControl::SetSelection(xEntity::eEntity* entity) {
    xSceneControl::eSelectionEntity& selection = Entities();
    selection.Clear();
    if (entity) selection.SelectEntity(entity, true, xSceneControl::eSelectionEntity::DEFAULT_MASK);
    selection.OnChanged();
}

void GameEntitySelectionControl::RefreshIfDirty() {
    if (!m_pointerOverScene) return;
    m_pointerOverScene = false;
    m_hovered = nullptr;
}

}  // namespace Game
