#include "Game/Buildings/SpawnEffects/BuildingSpawnEffects.h"

#include <string_view>

#include "Game/Buildings/BuildGround.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/scene/Scene.h"

namespace Game {

BuildingSpawnEffects* BuildingSpawnEffects::Get() { return Utility::FindSceneExtender<BuildingSpawnEffects>(); }

BuildingSpawnEffects::~BuildingSpawnEffects() = default;

const xScene::eExtender::eIR_Info& BuildingSpawnEffects::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<BuildingSpawnEffects>();
}

void BuildingSpawnEffects::Init() {
    m_world = xScene::eScene::the ? &xScene::eScene::the->World() : nullptr;
    m_effects.clear();
    m_effects.reserve(RESERVE);
    for (const BuildingSpawnEffect::Entry& entry : BuildingSpawnEffect::Registry())
        if (std::unique_ptr<BuildingSpawnEffect> effect = entry.factory()) m_effects.push_back(std::move(effect));
    SetHandler(BuildGround::EV_GROUND_SHAPED, true);
    SetHandler(Building::EV_SPAWN_FINISHED, true);
}

void BuildingSpawnEffects::Destroy() {
    m_effects.clear();
    SetHandler(BuildGround::EV_GROUND_SHAPED, false);
    SetHandler(Building::EV_SPAWN_FINISHED, false);
}

void BuildingSpawnEffects::Quant(unsigned) {
    for (const auto& effect : m_effects) effect->Quant();
}

void BuildingSpawnEffects::HandleEvent(const eEvent& event) {
    if (event.Id() == BuildGround::EV_GROUND_SHAPED) {
        const auto* data = event.DataAs<xEntity::eEntityEventData>();
        xEntity::eEntity* dummy = data ? data->Entity() : nullptr;
        if (dummy && dummy->World() != m_world) return;
        for (const auto& effect : m_effects) effect->OnGroundPrepared(dummy);
    } else if (event.Id() == Building::EV_SPAWN_FINISHED) {
        const auto* data = event.DataAs<BuildingEventData>();
        xEntity::eEntity* building = data && data->building ? data->building->Owner() : nullptr;
        if (building && building->World() != m_world) return;
        for (const auto& effect : m_effects) effect->OnBuildingPlaced(building);
    }
}

BuildingSpawnEffect* BuildingSpawnEffects::Find(const char* name) const {
    for (const auto& effect : m_effects)
        if (std::string_view(effect->Name()) == name) return effect.get();
    return nullptr;
}

}  // namespace Game
