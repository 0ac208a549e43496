#include "Game/gui/interface/windows/multiplayer/ChatRoomCreationWindow.h"

namespace Game::Ui {

ChatRoomCreationWindow& ChatRoomCreationWindow::Instance() {
    // Never destroyed: no exit-time destructor reaches an interface that has gone.
    static ChatRoomCreationWindow* window = new ChatRoomCreationWindow;
    return *window;
}

}  // namespace Game::Ui
