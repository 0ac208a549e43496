/*
 * Builds a scene around its entity world, runs its quants and takes it down again. The constructor
 * makes the scene and its world current; CreateExtenders then fills the extender list once and
 * derives from it the separate, sorted list that Quant walks. DestroyExtenders only notifies the
 * extenders, which stay allocated until the destructor frees them.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"
#include "engine/scene/Land.h"
#include "engine/scene/SceneEvents.h"
#include "engine/scene/Spatial.h"

namespace xScene {

namespace {

// The scene's own land (not the current scene's), or null.
const xLand::eLand* LandOf(const eScene& scene) {
    // The index alone does not prove what sits in that place, so the static info's address is
    // compared before the cast.
    const int index = xLand::eLand::static_info.index;
    if (index < 0) return nullptr;
    const eExtender* extender = scene.Extenders().E_Get(index);
    return extender && &extender->E_StaticInfo() == &xLand::eLand::static_info ? static_cast<const xLand::eLand*>(extender) : nullptr;
}

}  // namespace

eScene::eScene(bool withExtenders)
    : m_world(std::make_unique<xEntity::eWorld>()), m_spatial(std::make_unique<xSpatial::eStorage>(*m_world)) {
    the = this;
    xEntity::eWorld::SetCurrent(m_world.get());
    // The world's ground is this scene's land, whichever scene is current when it is asked.
    m_world->SetGround([this](const Vec2& point, float& height) {
        const xLand::eLand* land = LandOf(*this);
        if (!land) return false;
        height = land->Altitude(point);
        return true;
    });
    if (withExtenders) CreateExtenders();
}

// A second call returns at once, so a scene built with extenders may be asked again without
// doubling them.
void eScene::CreateExtenders() {
    if (m_created) return;
    m_created = true;
    for (eExtender::eIR_Info& info : eExtender::IR_Infos()) {
        eExtender* made = info.create ? info.create() : nullptr;
        if (!made) {
            xDebug::Error("engine/scene/Scene", __LINE__,
                          format("scene extender \"%1%\" could not be created", info.name));
        }
        // A failed creation still takes its place as null, so later extenders keep their
        // positions; every walk over this list has to test for null.
        m_extenders.m_items.emplace_back(made);
    }
    // Extenders whose first QuantInfo value is 0 never enter this list and get no Quant call.
    for (const auto& extender : m_extenders.m_items) {
        if (extender && extender->QuantInfo().first != 0) m_quantOrder.push_back(extender.get());
    }
    // -1 before 0, registration order within the same value.
    std::stable_sort(m_quantOrder.begin(), m_quantOrder.end(),
                     [](const eExtender* a, const eExtender* b) { return a->QuantInfo().second < b->QuantInfo().second; });
    // Init runs in a loop of its own, so an extender's Init can already find extenders registered
    // after it.
    for (const auto& extender : m_extenders.m_items) {
        if (extender) extender->Init();
    }
}

eScene::~eScene() {
    // Entities first: their extenders may still reach scene extenders while they go.
    if (xEntity::eWorld::Current() == m_world.get()) xEntity::eWorld::SetCurrent(nullptr);
    // The storage was built on a reference to the world, so it has to go before the world does.
    m_spatial.reset();
    m_world.reset();
    while (!m_extenders.m_items.empty()) m_extenders.m_items.pop_back();
    // Another scene may have become current in the meantime; its pointer must survive this one's
    // end.
    if (the == this) the = nullptr;
}

const std::vector<xEntity::eEntity*>& eScene::Entities() const { return m_world->Entities(); }

xEntity::eEntity* eScene::Entity(int index) const {
    const auto& list = Entities();
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)];
}

xEntity::eEntity* eScene::FindEntity(eEntityObjectId id) const { return m_world->Find(id); }

xEntity::eEntity* eScene::FindActor(unsigned short id) const { return m_world->Find(eEntityObjectId(id)); }

void eScene::GameMode(bool on) {
    if (m_gameMode == on) return;
    m_gameMode = on;
    eEvent(on ? evGameModeSet : evGameModeReset).Send();
}

void eScene::Quant(uint32_t step) {
    if (m_insideQuant) return;
    // Clears the flag on every way out, also when a handler throws; otherwise all later quants
    // would be refused.
    struct eInside {
        bool& flag;
        ~eInside() { flag = false; }
    } inside{m_insideQuant};
    m_insideQuant = true;
    ++m_quants;
    // The clock moves first, so the event, the entities and the extenders all see the new time of
    // this quant.
    eQuantImpl::Advance(step);
    eEvent(EV_QUANT).Send();
    m_world->Quant();
    for (eExtender* extender : m_quantOrder) extender->Quant(step);
    m_world->FreeDeleted();
}

void eScene::DestroyExtenders() {
    if (m_destroyed) return;
    m_destroyed = true;
    for (auto it = m_extenders.m_items.rbegin(); it != m_extenders.m_items.rend(); ++it) {
        if (*it) (*it)->Destroy();
    }
}

}  // namespace xScene
