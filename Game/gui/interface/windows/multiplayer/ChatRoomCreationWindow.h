#pragma once
// The window "CREATE_CHAT_ROOM": the creation of a chat room, which nothing opens; its action
// "CreateChatRoomAction" (registered with the lobby's) does nothing.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class ChatRoomCreationWindow : public BasicWindow {
public:
    static constexpr const char* kWindowName = "CREATE_CHAT_ROOM";
    static ChatRoomCreationWindow& Instance();

private:
    ChatRoomCreationWindow() : BasicWindow(kWindowName) {}
};

}  // namespace Game::Ui
