/*
 * Turns frame time into scene quants under pause and speed requests. Both kinds sit in lists keyed
 * by the requester's address, which Advance consults before it calls the scene's Quant. The
 * leftover fraction of a millisecond waits in m_carry.
 */
#include "engine/scene/QuantControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"

namespace xScene {

eExtender::eIR_Info eQuantControl::static_info;

eQuantControl* eQuantControl::Get() { return SE_Get<eQuantControl>(static_info); }

void eQuantControl::BeginPause(const void* requester) {
    if (std::find(m_pauses.begin(), m_pauses.end(), requester) != m_pauses.end()) return;
    const bool before = Paused();
    m_pauses.push_back(requester);
    PauseChanged(before);
}

void eQuantControl::EndPause(const void* requester) {
    const auto it = std::find(m_pauses.begin(), m_pauses.end(), requester);
    if (it == m_pauses.end()) return;
    const bool before = Paused();
    m_pauses.erase(it);
    PauseChanged(before);
}

// With A and B both pausing, only the first begin and the last end send the event.
void eQuantControl::PauseChanged(bool before) {
    if (before != Paused()) eEvent(EV_PAUSE_CHANGED, new eByteEventData(Paused() ? 1 : 0)).Send();
}

void eQuantControl::BeginSpeed(const void* requester, float speed, float) {
    // Dropping the old request first puts the new one last, where Speed looks: A 2, B 3, A 4 gives
    // 4, and ending A then gives 3.
    EndSpeed(requester);
    m_speeds.push_back({requester, speed});
}

void eQuantControl::EndSpeed(const void* requester) {
    m_speeds.erase(std::remove_if(m_speeds.begin(), m_speeds.end(),
                                  [requester](const eSpeed& s) { return s.requester == requester; }),
                   m_speeds.end());
}

bool eQuantControl::InsideQuant() const { return eScene::the && eScene::the->InsideQuant(); }

uint32_t eQuantControl::Advance(uint32_t milliseconds) {
    eScene* scene = eScene::the;
    if (!scene || Paused()) return 0;
    const float speed = Speed();
    if (!(speed > 0.0f) || !std::isfinite(speed)) return 0;
    // At speed 0.25, 10 ms gives 2.5: step 2, carry 0.5; the next 10 ms gives 3.
    const double exact = static_cast<double>(milliseconds) * speed + m_carry;
    const double whole = std::floor(exact);
    m_carry = exact - whole;
    // Converting a double beyond the 32-bit range is undefined, hence the cap.
    const uint32_t step = whole > 4294967295.0 ? 4294967295u : static_cast<uint32_t>(whole);
    if (step == 0) return 0;
    scene->Quant(step);
    return step;
}

}  // namespace xScene
