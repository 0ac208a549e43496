/*
 * Keeps the active state shared by the interaction controls and runs the base steps of starting
 * and ending one. Overrides have to call these steps themselves, since m_active changes nowhere
 * else here.
 */
#include "Game/gui/interface/ui_controls/Control.h"

#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "engine/core/SetRegistry.h"

namespace Game::Ui {

namespace {
xSet::eFloat& ControlPauseTime() {
    return xSet::RegisterFloat(Control::kPauseTimeName, 0.6f, "seconds after a cancelled interaction control before another may start");
}
}  // namespace

void Control::RegisterTunables() { LocalTunable(ControlPauseTime()); }

bool Control::IsLeftButton(int code) { return GameEntitySelectionControl::ButtonClass(code) == 0; }
bool Control::IsRightButton(int code) { return GameEntitySelectionControl::ButtonClass(code) == 1; }

void Control::Activate() {
    m_active = true;
    if (m_usesSelectionControl)
        if (GameEntitySelectionControl* selection = GameEntitySelectionControl::Current()) selection->RefreshIfDirty();
}

// The pause depends on m_active as it was on entry, so ending an idle control starts no cool-down.
// An override that needs the old state must read m_active before calling this.
void Control::Deactivate(bool applyPause) {
    if (m_active && applyPause) {
        const float pause = ControlPauseTime().Get();
        // A pause of zero or less leaves the cool-down untouched.
        if (pause > 0.0f)
            if (MainGameWindow* window = MainGameWindow::Existing()) window->SetControlCooldown(pause);
    }
    m_active = false;
    // The hovered target is picked again for what the next control accepts.
    if (m_usesSelectionControl)
        if (GameEntitySelectionControl* selection = GameEntitySelectionControl::Current()) selection->SetPointerOverScene();
}

}  // namespace Game::Ui
