/*
 * Replaces the platform's clock source with a counter that moves only when the frame event
 * arrives; at 16 ms a frame, 60 frames add 0.96 seconds.
 */
#include "engine/app/FramePacedCounter.h"

#include "engine/core/Event.h"
#include "engine/platform/Clock.h"
#include "engine/scene/SceneEvents.h"

namespace xApp {

eFramePacedCounter::eFramePacedCounter(uint32_t frameMs) : m_stepNs(uint64_t{frameMs} * 1'000'000ull) {
    SetHandler(xScene::EV_FRAME, true);
    xPlatform::SetClockSource([this] { return m_ns; });
}

eFramePacedCounter::~eFramePacedCounter() {
    SetHandler(xScene::EV_FRAME, false);
    // The installed lambda holds this object's address, so it must be replaced before the object
    // goes.
    xPlatform::SetClockSource({});
}

void eFramePacedCounter::HandleEvent(const eEvent& event) {
    if (event.Id() == xScene::EV_FRAME) m_ns += m_stepNs;
}

}  // namespace xApp
