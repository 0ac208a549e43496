/*
 * Passes refresh requests to ControlGroupManager, with overloads that drop those for a kingdom
 * other than the current player's. It also builds the sorted list of lockable button names from
 * the dynamic controls and the main game window.
 */
#include "Game/gui/dynamic/RefreshDynamicControls.h"

#include <algorithm>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "Game/gui/dynamic/ControlNames.h"
#include "Game/gui/interface/windows/MainGameWindow.h"

namespace Game::Ui {

void RefreshDynamicControls(bool now, bool run) {
    auto& manager = GUI::Dynamic::ControlGroupManager::Instance();
    if (now)
        manager.UpdateNow(run);
    else
        manager.RequestUpdate(run ? 1 : 0);
}

void RefreshDynamicControlsForKingdom(const KingdomDescriptor& kingdom, bool now, bool run) {
    // Kingdoms are compared by name, not by object.
    if (kingdom.GetName() == GetCurrentPlayerKingdom().GetName()) RefreshDynamicControls(now, run);
}

void RefreshDynamicControlsForKingdom(const EntityNationality* nationality, bool now, bool run) {
    if (nationality) RefreshDynamicControlsForKingdom(nationality->GetFatherland(), now, run);
}

void ListLockableButtons(std::vector<std::string>& out) {
    // Set until a showing succeeds: the window makes its dynamic controls when first shown.
    static bool needShowing = true;
    GUI::Application& application = GUI::Application::Instance();
    if (needShowing && application.GetTopWindowName() != MainGameWindow::kWindowName) {
        MainGameWindow* window = MainGameWindow::Existing();
        // A missing window or a failed opening leaves the flag set, so a later call tries again.
        needShowing = !(window && window->OpenInGame());
        if (window) window->CloseInGame();
    }
    std::vector<std::string> names;
    // Collected first, while the list is empty: the stable renaming covers every element, and the
    // plain button names must stay out of it.
    GUI::Dynamic::CollectControlNamesByClass("BUTTONWITHTEXT", names, true);
    application.FindComponentsOfClass(MainGameWindow::kWindowName, "BUTTON", names);
    std::sort(names.begin(), names.end());
    // unique drops only equal neighbours, hence the sort before it.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    out = std::move(names);
}

}  // namespace Game::Ui
