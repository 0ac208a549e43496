/*
 * Passes an unhandled failure text on as evBack; the new payload's own release then sends any
 * non-empty text as the error event.
 */
#include "Game/GameStates/DisconnectEventData.h"

#include "Game/GameStates/BackEventData.h"
#include "Game/GameStates/FollowUpEvent.h"
#include "Game/GameStates/StateEvent.h"

namespace Game {

DisconnectEventData::~DisconnectEventData() {
    if (m_handled) return;
    SendFollowUpEvent(GameStates::evBack.id, std::make_unique<BackEventData>(Text()), GameStates::evBack.name);
}

}  // namespace Game
