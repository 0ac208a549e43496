#include "Game/Buildings/BuildingObserver.h"

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/core/Event.h"

namespace Game {

BuildingObserver::BuildingObserver() { m_buildings.reserve(LIST_RESERVE); }

BuildingObserver* BuildingObserver::Get() { return Utility::FindSceneExtender<BuildingObserver>(); }

const xScene::eExtender::eIR_Info& BuildingObserver::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<BuildingObserver>();
}

void BuildingObserver::Subscribe(bool on) {
    SetHandler(EV_BUILDING_SET_UP, on);
    SetHandler(EV_BUILDING_REMOVED, on);
}

void BuildingObserver::Init() {
    m_buildings.clear();
    Subscribe(true);
}

void BuildingObserver::Destroy() { Subscribe(false); }

void BuildingObserver::HandleEvent(const eEvent& event) {
    const auto* data = event.DataAs<BuildingEventData>();
    xEntity::eEntity* entity = data && data->building ? data->building->Owner() : nullptr;
    if (!entity) return;
    if (event.Id() == EV_BUILDING_SET_UP)
        m_buildings.AddUnique(entity);
    else if (event.Id() == EV_BUILDING_REMOVED)
        m_buildings.Remove(entity);
}

}  // namespace Game
