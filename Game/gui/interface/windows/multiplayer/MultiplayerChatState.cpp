/*
 * Creates the shared map on first use and returns that same object.
 */
#include "Game/gui/interface/windows/multiplayer/MultiplayerChatState.h"

namespace Game::Ui {

MultiplayerChatState& GetMultiplayerChatState() {
    static MultiplayerChatState state;
    return state;
}

}  // namespace Game::Ui
