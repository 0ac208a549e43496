/*
 * Updates every registered timer once per quant and lets timers come and go during that walk.
 * While m_iterating is set, Add puts newcomers in m_pending and Remove only blanks an entry, so
 * the walk's indexes stay valid; afterwards the holes are filled and the newcomers join, to be
 * updated from the next quant on. The storage holds plain pointers and never deletes a timer.
 */
#include "Game/SceneExtenders/MainTimersStorage.h"

#include <algorithm>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/SceneExtenders/OnTimerWork.h"
#include "Game/SceneExtenders/TimerSealed.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneEvents.h"

namespace Utility {

MainTimersStorage::MainTimersStorage() {
    m_timers.reserve(1000);
    m_pending.reserve(8);
}

MainTimersStorage::~MainTimersStorage() { ReleaseAll(); }

void MainTimersStorage::Add(TimerSealed* timer) {
    if (!timer) return;
    (m_iterating ? m_pending : m_timers).push_back(timer);
}

void MainTimersStorage::Remove(TimerSealed* timer) {
    if (!timer) return;
    const auto found = std::find(m_timers.begin(), m_timers.end(), timer);
    if (found != m_timers.end()) {
        if (m_iterating) {
            *found = nullptr;  // the walk fills the place at its end
        } else {
            *found = m_timers.back();
            // Order is not kept: removing A from A, B, C leaves C, B.
            m_timers.pop_back();
        }
        return;
    }
    // A timer added and removed within one walk is still here, and the walk never touches this
    // list, so it can be erased at once.
    const auto pending = std::find(m_pending.begin(), m_pending.end(), timer);
    if (pending != m_pending.end()) m_pending.erase(pending);
}

int MainTimersStorage::Count() const {
    const auto live = std::count_if(m_timers.begin(), m_timers.end(), [](const TimerSealed* t) { return t != nullptr; });
    return static_cast<int>(live + static_cast<std::ptrdiff_t>(m_pending.size()));
}

void MainTimersStorage::Quant(unsigned) {
    m_iterating = true;
    const size_t count = m_timers.size();
    // The second bound ends the walk if an update leads to ReleaseAll, which empties the list.
    for (size_t i = 0; i < count && i < m_timers.size(); ++i) {
        if (TimerSealed* timer = m_timers[i]) timer->Update();
    }
    Compact();
    m_iterating = false;
    if (!m_pending.empty()) {
        m_timers.insert(m_timers.end(), m_pending.begin(), m_pending.end());
        m_pending.clear();
    }
}

void MainTimersStorage::Compact() {
    for (size_t i = 0; i < m_timers.size();) {
        if (m_timers[i]) {
            ++i;
            continue;
        }
        // The index stays put because the entry moved in may be a hole too: A, null, B, null first
        // becomes A, null, B and then A, B.
        m_timers[i] = m_timers.back();
        m_timers.pop_back();
    }
}

void MainTimersStorage::ReleaseAll() {
    for (std::vector<TimerSealed*>* list : {&m_timers, &m_pending}) {
        for (TimerSealed* timer : *list)
            if (timer) timer->m_registered = false;
        list->clear();
    }
}

void MainTimersStorage::Destroy() {
    ReleaseAll();
    DropHandlers();
}

void MainTimersStorage::Init() { SetHandler(xScene::EV_SCENE_CLOSING, true); }

const xScene::eExtender::eIR_Info& MainTimersStorage::E_StaticInfo() const { return SceneExtenderRecord<MainTimersStorage>(); }

void MainTimersStorage::HandleEvent(const eEvent& event) {
    if (event.Id() != xScene::EV_SCENE_CLOSING) return;
    // The owners let go first; their removals leave holes, as during a quant's walk.
    if (!m_iterating) {
        m_iterating = true;
        for (size_t i = 0; i < m_timers.size(); ++i) {
            if (TimerSealed* timer = m_timers[i]; timer && timer->GetCallback()) timer->GetCallback()->OnSceneClosing();
        }
        Compact();
        m_iterating = false;
    }
    // Count includes m_pending, so a timer added by an owner during the closing walk is reported
    // as well.
    if (Count() > 0) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "MainTimer reports - there are LIVE and ACTIVE timers!!! It's bad."
                                                << "\n";
    }
    ReleaseAll();
}

}  // namespace Utility
