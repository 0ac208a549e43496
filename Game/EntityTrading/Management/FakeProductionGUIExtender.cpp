/*
 * Keeps count of commands that were sent but not yet carried out, so that a caller can ask whether
 * one is still in flight. Recruit and research marks are counters that the Take methods lower one
 * by one, while upgrade marks are a plain set of ids shared by buildings and units. Init
 * subscribes to the events that make marks obsolete, HandleEvent erases the marks, and Destroy
 * ends the subscription.
 */
#include "Game/EntityTrading/Management/FakeProductionGUIExtender.h"

#include <array>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/Buildings/UpgradeEventData.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Units/DelayedUnitUpgrade.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitEventData.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"

namespace Game::Ui {

namespace {

constexpr int PENDING_BUILDING_REMOVED = 7000313;
constexpr int PENDING_UPGRADE_FINISHED = 7000321;
// Init and Destroy both walk this list, so subscriptions stay paired; an event added here also
// needs a case in HandleEvent.
constexpr std::array<int, 4> PENDING_MARK_EVENTS = {DelayedUnitUpgrade::EV_UNIT_UPGRADED, Unit::EV_UNIT_GONE, PENDING_BUILDING_REMOVED,
                                                    PENDING_UPGRADE_FINISHED};

// Gives -1 for a null building or one without an entity, so the erase calls below need no null
// test of their own.
int IdOfBuilding(const Building* building) {
    const xEntity::eEntity* entity = building ? building->GetEntity() : nullptr;
    return entity ? entity->ActorId() : -1;
}

}  // namespace

Fake_ProductionGUIExtender* Fake_ProductionGUIExtender::Get() { return Utility::FindSceneExtender<Fake_ProductionGUIExtender>(); }

const xScene::eExtender::eIR_Info& Fake_ProductionGUIExtender::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<Fake_ProductionGUIExtender>();
}

int Fake_ProductionGUIExtender::GetPendingRecruits(int buildingId) const {
    const auto found = m_pendingRecruits.find(buildingId);
    return found == m_pendingRecruits.end() ? 0 : found->second;
}

// An entry is erased when it reaches 0: with two marks the first call leaves 1 and the second
// removes the entry. A building without marks is left alone.
void Fake_ProductionGUIExtender::TakePendingRecruit(int buildingId) {
    const auto found = m_pendingRecruits.find(buildingId);
    if (found != m_pendingRecruits.end() && --found->second <= 0) m_pendingRecruits.erase(found);
}

bool Fake_ProductionGUIExtender::IsInventionPending(int buildingId, const std::string& invention) const {
    return m_pendingInventions.count({buildingId, invention}) != 0;
}

void Fake_ProductionGUIExtender::AddPendingInvention(int buildingId, const std::string& invention) {
    ++m_pendingInventions[{buildingId, invention}];
}

void Fake_ProductionGUIExtender::TakePendingInvention(int buildingId, const std::string& invention) {
    const auto found = m_pendingInventions.find({buildingId, invention});
    if (found != m_pendingInventions.end() && --found->second <= 0) m_pendingInventions.erase(found);
}

void Fake_ProductionGUIExtender::Init() {
    for (int id : PENDING_MARK_EVENTS) SetHandler(id, true);
}

void Fake_ProductionGUIExtender::Destroy() {
    for (int id : PENDING_MARK_EVENTS) SetHandler(id, false);
}

void Fake_ProductionGUIExtender::HandleEvent(const eEvent& event) {
    switch (event.Id()) {
        case PENDING_BUILDING_REMOVED:
            if (const auto* data = event.DataAs<BuildingEventData>()) {
                m_pendingUpgrades.erase(IdOfBuilding(data->building));
                const int id = IdOfBuilding(data->building);
                m_pendingRecruits.erase(id);
                // The key is a pair of building and invention, so the whole map is scanned to drop
                // every invention of this building.
                std::erase_if(m_pendingInventions, [id](const auto& mark) { return mark.first.first == id; });
            }
            break;
        case PENDING_UPGRADE_FINISHED:
            if (const auto* data = event.DataAs<UpgradeFinishedEventData>()) m_pendingUpgrades.erase(IdOfBuilding(data->building));
            break;
        // The mark was set under the id of the unit before its upgrade, so the old unit's id is
        // erased.
        case DelayedUnitUpgrade::EV_UNIT_UPGRADED:
            if (const auto* data = event.DataAs<UnitUpgradedEventData>(); data && data->oldUnit) m_pendingUpgrades.erase(data->oldUnit->ActorId());
            break;
        case Unit::EV_UNIT_GONE:
            if (const auto* data = event.DataAs<UnitEventData>(); data && data->flag && data->entity)
                m_pendingUpgrades.erase(data->entity->ActorId());
            break;
        default: break;
    }
}

}  // namespace Game::Ui
