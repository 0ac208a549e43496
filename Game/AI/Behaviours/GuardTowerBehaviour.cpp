/*
 * Drives a tower through one flag that the quant notify recomputes and the work choice reads. The
 * flag starts false, so a choice made before the first quant can only wait. A tower that is dead
 * or being built also has its task reset on every quant, not just on the change.
 */
#include "Game/AI/Behaviours/GuardTowerBehaviour.h"

#include "Game/AI/Tasks/WaitingTask.h"
#include "Game/AI/Vision/Sensor.h"
#include "Game/Buildings/Building.h"
#include "Game/Death/Death.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Units/StatBlock.h"
#include "engine/entity/Notify.h"

namespace Game::AI {

GuardTowerBehaviour::GuardTowerBehaviour() { AddRegisteredTasks(EVERYDAY, {"WaitingTask", "StationaryAttackTask"}); }

void GuardTowerBehaviour::OnNotify(xEntity::eNotify& notify) {
    Behaviour::OnNotify(notify);
    if (notify.Code() == xEntity::NC_Quant::ID) UpdateActive();
}

void GuardTowerBehaviour::UpdateActive() {
    xEntity::eEntity* tower = Owner();
    const Building* building = Building::FromEntity(tower);
    // Without a Building extender only the alive check counts.
    if (!Death::IsEntityAlive(tower) || (building && building->IsBuilding())) {
        ResetTask();
        m_active = false;
    } else {
        m_active = true;
    }
}

void GuardTowerBehaviour::RefreshViewRadius() {
    xEntity::eEntity* tower = Owner();
    Vision::Sensor* sensor = Vision::Sensor::Find(tower);
    const RPGModule* module = RPGModule::FromEntity(tower);
    if (sensor && module) sensor->SetViewRadius(module->Record().distance.dstDe);
}

void GuardTowerBehaviour::ChooseWorkTask(const char*) {
    if (m_active) {
        // Refreshed before the offer, so the attack task looks for targets with the radius now in
        // the record.
        RefreshViewRadius();
        if (OfferTask("StationaryAttackTask", nullptr)) return;
    }
    const WaitingStaticParams wait(WAIT_SECONDS);
    StartTask("WaitingTask", &wait);
}

}  // namespace Game::AI
