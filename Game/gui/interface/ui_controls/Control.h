#pragma once
// The base of the interaction controls that own the mouse over the scene while the player places
// a building, posts a flag, aims a spell, recruits or steers a party. Ending an active control
// with the pause flag (a cancel) starts the main game window's control cool-down
// ("zq_uiControlPauseTime" seconds), during which no control may start.
#include <vector>

#include "Game/Utility/SelectionItem.h"

namespace Game::Ui {

class Control {
public:
    static constexpr const char* kPauseTimeName = "zq_uiControlPauseTime";

    explicit Control(bool usesSelectionControl = false) : m_usesSelectionControl(usesSelectionControl) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual void Activate();
    virtual void Deactivate(bool applyPause);
    // Left button: 256, 4105, 4109; right button: 512, 4106, 4110; other codes are ignored.
    virtual void HandleInput(int code, int x, int y) = 0;
    virtual void Cancel() { Deactivate(true); }
    virtual bool IsActive() const { return m_active; }
    // Drops the candidates under the cursor this control cannot use (the selection control asks
    // the active controls while it builds its list); the base keeps them all.
    virtual void FilterTargets(std::vector<EntitySelect::SelectionItem>& candidates) { (void)candidates; }

    // Whether the code is a left, respectively right, button press.
    static bool IsLeftButton(int code);
    static bool IsRightButton(int code);

    // Registers the tunable "zq_uiControlPauseTime" (float, 0.6 s, interface).
    static void RegisterTunables();

protected:
    bool m_active = false;
    bool m_usesSelectionControl = false;
};

}  // namespace Game::Ui
