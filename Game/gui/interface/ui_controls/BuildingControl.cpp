#include "Game/gui/interface/ui_controls/BuildingControl.h"

#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"

namespace Game::Ui {

BuildingControl::BuildingControl() { SetHandler(EV_SCENE_CLOSED, true); }

BuildingControl::~BuildingControl() { SetHandler(EV_SCENE_CLOSED, false); }

BuildingControl* BuildingControl::Find() {
    MainGameWindow* window = MainGameWindow::Current();
    return window ? &window->GetBuildingControl() : nullptr;
}

void BuildingControl::AddPlaceholder(xEntity::eEntity* placeholder) {
    if (!placeholder) return;
    m_placeholders.emplace_back(placeholder);
}

void BuildingControl::PopOldestPlaceholder() {
    if (m_placeholders.empty()) return;
    xEntity::eEntity* oldest = m_placeholders.front().Get();
    m_placeholders.pop_front();
    if (oldest) DeleteEntity(oldest);
}

void BuildingControl::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_SCENE_CLOSED) m_placeholders.clear();
}

}  // namespace Game::Ui
