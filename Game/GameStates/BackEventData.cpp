/*
 * Turns a released step-back payload into an error text event, unless its text is empty.
 */
#include "Game/GameStates/BackEventData.h"

#include "Game/GameStates/FollowUpEvent.h"
#include "Game/GameStates/StateEvent.h"

namespace Game {

BackEventData::~BackEventData() {
    if (Text().empty()) return;
    SendFollowUpEvent(GameStates::EVENT_ERROR_TEXT, std::make_unique<StringEventData>(Text()), {});
}

}  // namespace Game
