/*
 * Ties a render circle to the simulation steps: the constructor adds it to the scene's fog and
 * opens the logical maps, HandleEvent counts the steps and ends the object, and the destructor
 * takes the circle back. Because it ends with delete this, it must be created with new.
 */
#include "Game/FogOfWar/FogOfWarOpener.h"

#include "Game/FogOfWar/FogOpening.h"
#include "engine/core/Event.h"
#include "engine/scene/Fog.h"
#include "engine/scene/SceneEvents.h"

namespace Game {

FogOfWarOpener::FogOfWarOpener(const Vec3& position, float radius, const KingdomDescriptor& kingdom) {
    SetHandler(xScene::EV_QUANT, true);
    SetHandler(xScene::EV_SCENE_DESTROYED, true);
    const KingdomDescriptor* player = CurrentPlayerKingdomOrNull();
    if (xScene::xFog::eFog* fog = xScene::xFog::eFog::Get(); fog && player && IsFriendly(kingdom, *player)) {
        m_area = new xScene::xFog::eAreaCircle(position, radius);
        fog->AddArea(m_area);
    }
    OpenFriendlyMaps(kingdom, position, radius);
}

FogOfWarOpener::~FogOfWarOpener() {
    if (!m_area) return;
    if (xScene::xFog::eFog* fog = xScene::xFog::eFog::Get()) fog->RemoveArea(m_area);
    delete m_area;
}

void FogOfWarOpener::HandleEvent(const eEvent& event) {
    if (event.Id() == xScene::EV_QUANT) {
        if (++m_steps >= 2) delete this;
    } else if (event.Id() == xScene::EV_SCENE_DESTROYED) {
        // The scene's fog is gone with its list of areas.
        if (xScene::xFog::eFog* fog = xScene::xFog::eFog::Get()) fog->RemoveArea(m_area);
        delete m_area;
        // Cleared so that the destructor, run by the next line, does not remove and delete the
        // circle again.
        m_area = nullptr;
        delete this;
    }
}

}  // namespace Game
