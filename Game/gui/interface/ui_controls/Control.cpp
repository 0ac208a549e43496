#include "Game/gui/interface/ui_controls/Control.h"

#include "Game/SceneExtenders/MultiplayerTunable.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "engine/core/SetRegistry.h"

namespace Game::Ui {

namespace {
xSet::eFloat& ControlPauseTime() {
    return xSet::RegisterFloat(Control::kPauseTimeName, 0.6f, "seconds after a cancelled interaction control before another may start");
}
}  // namespace

void Control::RegisterTunables() { LocalTunable(ControlPauseTime()); }

void Control::Activate() { m_active = true; }

void Control::Deactivate(bool applyPause) {
    if (m_active && applyPause) {
        const float pause = ControlPauseTime().Get();
        if (pause > 0.0f)
            if (MainGameWindow* window = MainGameWindow::Existing()) window->SetControlCooldown(pause);
    }
    m_active = false;
}

}  // namespace Game::Ui
