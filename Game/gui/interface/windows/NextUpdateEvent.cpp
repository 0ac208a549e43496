#include "Game/gui/interface/windows/NextUpdateEvent.h"

#include <algorithm>

namespace Game::Ui {

bool DeferredReleaseList::TickOne(NextUpdateEvent& event) {
    if (--event.countdown >= 0) return false;
    event.Action();
    return true;
}

void DeferredReleaseList::Tick() {
    // An action may queue new events behind the others; they wait for the next update.
    const size_t count = m_events.size();
    for (size_t i = 0; i < count; ++i) {
        NextUpdateEvent* event = m_events[i].get();
        if (event && TickOne(*event)) m_events[i].reset();
    }
    std::erase(m_events, nullptr);
}

}  // namespace Game::Ui
