/*
 * Holds the handles passed to Add and stops their sounds in the end. Quant sweeps out ended ones
 * at intervals; scene closing, Destroy and the destructor all go through StopAll, which empties
 * the list, so running it again does no harm.
 */
#include "Game/Sound/SceneValidListenerInstantSnd.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/scene/SceneEvents.h"
#include "engine/scene/Sound.h"

namespace Game::Sound {

SceneValidListenerInstantSnd* SceneValidListenerInstantSnd::Get() {
    return Utility::FindSceneExtender<SceneValidListenerInstantSnd>();
}

SceneValidListenerInstantSnd::~SceneValidListenerInstantSnd() { StopAll(); }

const xScene::eExtender::eIR_Info& SceneValidListenerInstantSnd::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<SceneValidListenerInstantSnd>();
}

void SceneValidListenerInstantSnd::Init() {
    SetHandler(xScene::EV_SCENE_CLOSING, true);
    m_handles.reserve(150);
}

void SceneValidListenerInstantSnd::Quant(unsigned) {
    const uint32_t now = eQuantImpl::current;
    if (now < m_nextCleanup) return;
    // A sweep at 1000 ms sets the next for 1566 ms; calls before that return at once.
    m_nextCleanup = now + CLEANUP_PERIOD_MS;
    for (size_t i = 0; i < m_handles.size();) {
        if (xScene::xSound::IsPlaying(m_handles[i])) {
            ++i;
            continue;
        }
        xScene::xSound::Stop(m_handles[i], true);
        // The last handle fills the gap, so i stays put to check it next. The order of handles is
        // not kept.
        m_handles[i] = m_handles.back();
        m_handles.pop_back();
    }
}

void SceneValidListenerInstantSnd::Destroy() {
    DropHandlers();
    StopAll();
}

void SceneValidListenerInstantSnd::HandleEvent(const eEvent& event) {
    if (event.Id() == xScene::EV_SCENE_CLOSING) StopAll();
}

void SceneValidListenerInstantSnd::StopAll() {
    for (int handle : m_handles) xScene::xSound::Stop(handle, true);
    m_handles.clear();
}

}  // namespace Game::Sound
