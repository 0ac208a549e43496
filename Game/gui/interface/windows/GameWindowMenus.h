#pragma once
// The dynamic castle and building menus of the main game window: the menu groups are read once
// from every "*.xml" under "/interface/dynamic/menu" (after the property blocks), made under the
// window's "place_but_action" and shown with the selection. Their buttons' "Check" actions set
// each button's visibility, activity and price text from the selection's offers; their "do"
// actions run on a click (GameWindowMenuActions.h).
//
//     Game::Ui::LoadDynamicMenus();                       // once, at start-up
//     Game::Ui::SetControlAvailability(state, button);    // 0 hidden, 1 disabled, 2 enabled
#include <string>

namespace GUI {
class Action;
class BaseComponent;
}  // namespace GUI

namespace Game::Ui {

inline constexpr const char* kDynamicMenuFolder = "/interface/dynamic/menu";

// Loads the property blocks and every menu file, once per process. A file that fails to load is
// reported (naming it) and passed over; the others still load.
void LoadDynamicMenus();
// The loaded flag, for tests that load again.
void ResetDynamicMenusLoaded();

// "visible" = state is not 0, "active" = state is 2.
void SetControlAvailability(int state, GUI::BaseComponent* component);
// A price of 0 or more becomes the "text" of the component; a negative one changes nothing.
void SetControlPriceText(int price, GUI::BaseComponent* component);
inline void SetControlPriceText(float price, GUI::BaseComponent* component) { SetControlPriceText(static_cast<int>(price), component); }
// The action's "userdata" parameter; a missing one is reported and reads as the empty text.
std::string GetActionUserData(const GUI::Action& action);

// A castle-menu build item: ends a running placement (no cool-down) and starts the placement of
// the building type the building control's seller sells, with its price; "Can not activate
// control: UI_CONTROL_BUILD" while a lock or another control stops it.
void ActivateBuildControl(const std::string& menuId, const std::string& buildingType);

}  // namespace Game::Ui
