#include "Game/gui/interface/ui_controls/InteractionControls.h"

namespace Game::Ui {

void InteractionControls::SetControl(int index, std::unique_ptr<Control> control) {
    if (index >= 0 && index < COUNT) m_controls[static_cast<size_t>(index)] = std::move(control);
}

Control* InteractionControls::GetControl(int index) const {
    return index >= 0 && index < COUNT ? m_controls[static_cast<size_t>(index)].get() : nullptr;
}

void InteractionControls::CancelAll() {
    InOrder({UI_CONTROL_FLAG, UI_CONTROL_BUILD, UI_CONTROL_RECRUIT, UI_CONTROL_SPELL_CAST, UI_CONTROL_PARTY},
            [](Control& control) { control.Cancel(); });
}

void InteractionControls::DeactivateAll() {
    InOrder({UI_CONTROL_FLAG, UI_CONTROL_BUILD, UI_CONTROL_SPELL_CAST, UI_CONTROL_RECRUIT, UI_CONTROL_PARTY},
            [](Control& control) { control.Deactivate(true); });
}

void InteractionControls::HandleInputAll(int code, int x, int y) {
    InOrder({UI_CONTROL_FLAG, UI_CONTROL_BUILD, UI_CONTROL_RECRUIT, UI_CONTROL_SPELL_CAST, UI_CONTROL_PARTY},
            [&](Control& control) { control.HandleInput(code, x, y); });
}

bool InteractionControls::IsControlActive(int index) const {
    const Control* control = GetControl(index);
    return control && control->IsActive();
}

void InteractionControls::DeactivateControl(int index) {
    if (Control* control = GetControl(index)) control->Deactivate(true);
}

bool InteractionControls::CanActivateControl(int index) const { return !IsControlActive(index) && !IsAnyControlActive(); }

bool InteractionControls::IsAnyControlActive() const {
    for (const auto& control : m_controls)
        if (control && control->IsActive()) return true;
    return false;
}

}  // namespace Game::Ui
