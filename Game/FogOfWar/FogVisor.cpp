#include "Game/FogOfWar/FogVisor.h"

#include "engine/entity/Entity.h"

namespace Game {

FogVisor* FogVisor::FromEntity(const xEntity::eEntity* entity) { return xEntity::Extender<FogVisor>(entity); }

void FogVisor::ScaleRadius(float factor) {
    const float old = m_radius;
    m_radius *= factor;
    if (m_radius != old) RefreshOpenedArea();
}

}  // namespace Game
