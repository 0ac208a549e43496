#include "Game/AI/Chassis/FootFx.h"

#include <algorithm>

#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/RawId.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Land.h"
#include "engine/scene/Scene.h"

namespace Game::AI {

void FootFxTracker::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named() || it.Token() != "dist") return;
        it.consumed = 1;
        const float distance = reader.ReadRadius("dist");
        m_threshold = distance * distance;
    });
}

void FootFxTracker::Update(const xEntity::eEntity* entity, const Vec3& before, const Vec3& after, bool moving) {
    if (m_threshold < 0.01f) return;
    if (moving) m_walked += (after.XY() - before.XY()).SqrLength();
    const bool triggered = m_walked > m_threshold;
    if (triggered) m_walked = 0.0f;
    if (moving && triggered && entity && xScene::xLand::TypeByPos(entity->Position()) == xScene::xLand::eType::Water)
        if (FootFXRender* render = FootFXRender::Get()) render->AddSplash(after);
}

FootFXRender::FootFXRender() {
    m_splashes.reserve(MAX_SPLASHES + 1);
    m_pending.reserve(MAX_SPLASHES + 1);
    SetHandler(EVENT_CLEAR, true);
}

FootFXRender* FootFXRender::Get() { return Utility::FindSceneExtender<FootFXRender>(); }

const xScene::eExtender::eIR_Info& FootFXRender::E_StaticInfo() const { return Utility::SceneExtenderRecord<FootFXRender>(); }

void FootFXRender::AddSplash(const Vec3& point) {
    if (static_cast<int>(m_pending.size()) >= MAX_SPLASHES || !xRender::PointInCamera(point)) return;
    m_pending.push_back(point);
}

void FootFXRender::Quant(unsigned) {
    if (m_pending.empty()) return;
    xScene::eScene* scene = xScene::eScene::the;
    std::erase_if(m_splashes, [&](eEntityObjectId id) {
        xEntity::eEntity* splash = scene ? scene->World().Find(id) : nullptr;
        return !splash || splash->Deleted();
    });
    if (static_cast<int>(m_splashes.size()) <= MAX_SPLASHES && scene) {
        std::stable_sort(m_pending.begin(), m_pending.end(), [](const Vec3& a, const Vec3& b) {
            return xRender::cameraPerspective.GetDepth(a) < xRender::cameraPerspective.GetDepth(b);
        });
        // The live count grows with each spawn, so the room shrinks twice as fast as it fills.
        for (size_t i = 0; i < m_pending.size() && static_cast<int>(i + m_splashes.size()) <= MAX_SPLASHES; ++i) {
            xEntity::eEntity* splash = xEntity::eSpawn(xEntity::xRaw::eId(WaterSplashName()))
                                           .World(&scene->World())
                                           .Manager(0)
                                           .Position(m_pending[i])
                                           .Local()
                                           .DisableSpawn()
                                           .Entity();
            if (!splash) continue;
            splash->Spawn();
            m_splashes.push_back(splash->Id());
        }
    }
    m_pending.clear();
}

void FootFXRender::DropAll() {
    if (xScene::eScene* scene = xScene::eScene::the)
        for (eEntityObjectId id : m_splashes)
            if (xEntity::eEntity* splash = scene->World().Find(id)) Game::DeleteEntity(splash);
    m_splashes.clear();
}

void FootFXRender::HandleEvent(const eEvent& event) {
    if (event.Id() == EVENT_CLEAR) DropAll();
    eEventable::HandleEvent(event);
}

}  // namespace Game::AI
