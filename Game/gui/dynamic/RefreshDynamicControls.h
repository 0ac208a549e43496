#pragma once
// Entry points through which game code asks the dynamic controls to choose their appearances
// again: at once, or with the interface's next update.
#include <string>
#include <vector>

namespace Game {
class EntityNationality;
class KingdomDescriptor;
}  // namespace Game

namespace Game::Ui {

// now: every active group's items update their state at once (running their state cycles when
// `run`); otherwise an update is requested for the next frame.
void RefreshDynamicControls(bool now, bool run);
// The same, only when the kingdom is the current player's.
void RefreshDynamicControlsForKingdom(const KingdomDescriptor& kingdom, bool now, bool run);
// The same for the kingdom of an entity's nationality; nothing for null.
void RefreshDynamicControlsForKingdom(const EntityNationality* nationality, bool now, bool run);
// The names the game's other parts know these entry points by.
inline void RefreshControlGroupsForKingdom(const KingdomDescriptor& kingdom, bool now, bool run) {
    RefreshDynamicControlsForKingdom(kingdom, now, run);
}
inline void RefreshControlGroupsForKingdom(const EntityNationality* nationality, bool now, bool run) {
    RefreshDynamicControlsForKingdom(nationality, now, run);
}

// The choice list of the mission editor's "lock a control" item: the stable names of the dynamic
// controls of class "BUTTONWITHTEXT" and the names of the main game window's buttons, sorted and
// each once. The first call that finds the main game window not on top shows it once (which makes
// its dynamic controls) and hides it again.
void ListLockableButtons(std::vector<std::string>& out);

}  // namespace Game::Ui
