#pragma once
// The library's services by type. Type 0 looks found sessions up by id; type 4 (the kingdom AI
// asks for it) lets the bot play a peer's kingdom.
#include "engine/net/Session.h"

namespace Game::Multiplayer {

class Service {
public:
    static constexpr int SESSIONS = 0;
    static constexpr int BOTS = 4;
    // The service of a type, or null.
    static Service* FindService(int type);
    // A session the current peer has found, or null.
    const FoundSession* FindSession(const GUID& id) const;
};

}  // namespace Game::Multiplayer
