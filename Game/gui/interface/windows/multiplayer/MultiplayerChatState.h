#pragma once
// Which player of the session holds which kingdom, for the colours of chat lines, the waiting
// panel and the after-match screens. The session room empties and refills it; it lives for the
// process.
#include <cstdint>
#include <map>
#include <string>

#include "Game/Kingdoms/KingdomDescriptor.h"

namespace Game::Ui {

struct MultiplayerChatPlayer {
    uint32_t clientId = 0;
    std::string name;
};

using MultiplayerChatState = std::map<KingdomDescriptor, MultiplayerChatPlayer>;

MultiplayerChatState& GetMultiplayerChatState();

}  // namespace Game::Ui
