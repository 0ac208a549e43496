#pragma once
// Sends the event that a payload sends when it is released. The release happens in a destructor,
// where an exception cannot travel on to the sender of the first event: one thrown by the
// follow-up's receivers is reported through the error handler instead, naming the event.
#include <memory>

#include "engine/core/EventData.h"
#include "engine/core/String.h"

namespace Game {

void SendFollowUpEvent(int id, std::unique_ptr<eEventData> data, const string& name) noexcept;

}  // namespace Game
