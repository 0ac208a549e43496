#include "Game/SceneExtenders/TimerSealed.h"

#include <algorithm>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/SceneExtenders/MainTimersStorage.h"
#include "Game/SceneExtenders/OnTimerWork.h"
#include "Game/Utility/TimerPeriod.h"
#include "engine/core/QuantClock.h"
#include "engine/scene/Scene.h"

namespace Utility {

TimerSealed::~TimerSealed() { Unregister(); }

void TimerSealed::Restart() {
    if (m_period < 0.0f) {
        m_due = 0;
        return;
    }
    uint32_t due = 0;
    const bool accepted = TimerDue(eQuantImpl::current, m_period, m_name, m_refused, due);
    m_refused = !accepted;
    // 0 marks a stopped timer: one due at the clock's start is due a millisecond later.
    m_due = accepted ? std::max<uint32_t>(due, 1u) : 0;
}

void TimerSealed::Register() {
    if (m_registered) return;
    MainTimersStorage* storage = FindSceneExtender<MainTimersStorage>();
    if (!storage) return;
    storage->Add(this);
    m_registered = true;
}

void TimerSealed::Unregister() {
    if (!m_registered) return;
    if (MainTimersStorage* storage = FindSceneExtender<MainTimersStorage>()) storage->Remove(this);
    m_registered = false;
}

void TimerSealed::Update() {
    // In the editor a timer is held one period away, so only a period of 0 comes due.
    if (!xScene::eScene::the || !xScene::eScene::the->GameMode()) Restart();
    if (m_due == 0 || eQuantImpl::current < m_due) return;
    m_due = 0;
    Restart();
    if (m_callback) m_callback->OnTimer(m_argument);
}

}  // namespace Utility
