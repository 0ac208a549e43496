/*
 * Parses two console arguments and sends them on as a lag event.
 */
#include "Game/gui/interface/windows/multiplayer/WaitLaggedCommand.h"

#include <memory>

#include "engine/core/Event.h"
#include "engine/net/Replies.h"
#include "engine/script/Arguments.h"

namespace xConsole {

int eAtom_evWaitLagged::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    int client = 0;
    bool lag = false;
    // The or stops at the first argument that does not convert, so the lag flag is read only after
    // a good client id. Both must convert before the event is built and sent.
    if (!xScript::GetIntArgument(client, args[0], "1") || !xScript::GetBoolArgument(lag, args[1], "2")) return 0;
    eEvent(Game::Multiplayer::EV_LAG, std::make_unique<Game::Multiplayer::LagEventData>(lag, client)).Send();
    return 0;
}

}  // namespace xConsole
