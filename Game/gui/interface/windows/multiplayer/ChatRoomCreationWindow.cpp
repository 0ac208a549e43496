#include "Game/gui/interface/windows/multiplayer/ChatRoomCreationWindow.h"

namespace Game::Ui {

ChatRoomCreationWindow& ChatRoomCreationWindow::Instance() {
    // Made after the interface's own tables, so it goes before them at exit.
    static ChatRoomCreationWindow window;
    return window;
}

}  // namespace Game::Ui
