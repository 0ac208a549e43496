#include "Game/gui/interface/windows/frames/IngameChatPanel.h"

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

void IngameChatPanel::SetInputActive(bool active) {
    GUI::BaseComponent* root = m_owner ? m_owner->GetRootComponent() : nullptr;
    if (root && root->FindChild(kInput)) m_owner->SetChildActive(kInput, active);
}

}  // namespace Game::Ui
