#include "Game/gui/RegisterGUIActions.h"

namespace Game::Ui {

// The windows and panels insert their registrations here as they arrive.
void RegisterGUIActions() {}

}  // namespace Game::Ui
