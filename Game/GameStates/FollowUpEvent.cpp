/*
 * Sends an event from a destructor and turns exceptions thrown by the sending into error reports.
 */
#include "Game/GameStates/FollowUpEvent.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"

namespace Game {

void SendFollowUpEvent(int id, std::unique_ptr<eEventData> data, const string& name) noexcept {
    // Built before the payload is moved away, for both handlers: "evBack (7100044)", or the bare
    // id without a name.
    const string shown = name.empty() ? std::to_string(id) : name + " (" + std::to_string(id) + ")";
    try {
        eEvent(id, std::move(data), name).Send();
    } catch (const std::exception& error) {
        xDebug::Error(__FILE__, __LINE__, "Event " + shown + " sent on release of its cause failed: " + error.what());
    } catch (...) {
        xDebug::Error(__FILE__, __LINE__, "Event " + shown + " sent on release of its cause failed");
    }
}

}  // namespace Game
