/*
 * Swaps the process-wide scene, world, clock, state and generators out for the life of an object.
 * The constructor copies them, clears the scene, world and state, then runs the registered
 * set-aside functions; the destructor closes the aside scene and puts everything back. The clock
 * and generators are only saved, so the aside scene starts from their current values.
 */
#include "engine/scene/Aside.h"

#include "engine/core/QuantClock.h"
#include "engine/entity/World.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"

namespace xScene {

namespace {

std::vector<std::function<ePutBack()>>& SetAsides() {
    static std::vector<std::function<ePutBack()>> setAsides;
    return setAsides;
}

}  // namespace

void RegisterSetAside(std::function<ePutBack()> setAside) { SetAsides().push_back(std::move(setAside)); }

eAside::eAside()
    : m_scene(eScene::the),
      m_world(xEntity::eWorld::Current()),
      m_clock(eQuantImpl::current),
      m_delta(eQuantImpl::delta),
      m_state(state),
      m_synced(xRnd::synced),
      m_local(xRnd::std),
      m_randomizer(xRnd::randomizer) {
    eScene::the = nullptr;
    xEntity::eWorld::SetCurrent(nullptr);
    state = eState();
    for (const auto& setAside : SetAsides()) m_putBack.push_back(setAside());
}

eAside::~eAside() {
    // Closed with its events, which only its own receivers hear.
    Close();
    // Undone in reverse, last set aside first; an empty function means nothing to put back.
    for (auto it = m_putBack.rbegin(); it != m_putBack.rend(); ++it)
        if (*it) (*it)();
    eScene::the = m_scene;
    xEntity::eWorld::SetCurrent(m_world);
    eQuantImpl::current = m_clock;
    eQuantImpl::delta = m_delta;
    state = m_state;
    xRnd::synced = m_synced;
    xRnd::std = m_local;
    xRnd::randomizer = m_randomizer;
}

}  // namespace xScene
