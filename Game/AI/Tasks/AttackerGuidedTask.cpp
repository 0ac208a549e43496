/*
 * Moves a unit on behalf of its attacker while a subclass decides, step by step, when to do so.
 * Update runs the subclass's Step and stores the answer as the task's status. A movement is opened
 * by StartPursuit or StartTurn and closed by EndMovement; current sub-task, moving flag and
 * m_resetPursueTask change together in these three, so a subclass should not change one of them
 * alone.
 */
#include "Game/AI/Tasks/AttackerGuidedTask.h"

#include "Game/AI/Attacker.h"
#include "Game/AI/Tasks/PursueStaticParams.h"
#include "Game/AI/Tasks/RotateStaticParams.h"
#include "Game/Death/Death.h"
#include "Game/Units/Unit.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "engine/core/Debug.h"

namespace Game::AI {

void AttackerGuidedTask::OnInit() {
    m_pursuit.Init(GetOwner(), GetPurchaser(), GetTargetManager());
    m_turn.Init(GetOwner(), GetPurchaser(), GetTargetManager());
}

TaskStatus AttackerGuidedTask::Update() {
    const TaskStatus result = Step();
    SetStatus(result);
    return result;
}

// The building check comes first, so a target unit that can no longer interact gives failed even
// if it is also dead.
TaskStatus AttackerGuidedTask::WhileMoving() const {
    const xEntity::eEntity* target = m_target.Get();
    if (const Unit* unit = Unit::FromEntity(target); unit && !unit->CanInteract()) return TASK_FAILED;
    return Death::IsEntityAlive(target) ? TASK_WORKING : TASK_DONE;
}

Attacker* AttackerGuidedTask::OwnerAttacker() const { return Attacker::FromEntity(GetOwner()); }

void AttackerGuidedTask::AimAttacker(int alignment) {
    Attacker* attacker = OwnerAttacker();
    xEntity::eEntity* target = m_target.Get();
    if (!attacker || !target) return;
    attacker->SetTarget(target, alignment);
    attacker->Activate();
}

// The IsActive test makes a second release do nothing.
void AttackerGuidedTask::ReleaseAttacker() {
    if (Attacker* attacker = OwnerAttacker(); attacker && attacker->IsActive()) attacker->Deactivate();
}

void AttackerGuidedTask::StartPursuit(const PursueStaticParams& params) {
    // The running sub-task is dropped before the parameters are set, since it may be m_pursuit
    // itself.
    ResetCurrentTask();
    m_pursuit.SetParams(&params, nullptr);
    SetCurrentTask(&m_pursuit);
    if (Attacker* attacker = OwnerAttacker()) attacker->SetMoving(true);
    m_resetPursueTask = false;
}

void AttackerGuidedTask::StartTurn() {
    Attacker* attacker = OwnerAttacker();
    Vec3 position;
    if (attacker) attacker->GetAttackPosition(position, false);
    ResetCurrentTask();
    // Only the ground part of the attack position counts for the turn; its height is dropped.
    const RotateStaticParams params(position.XY());
    m_turn.SetParams(&params, nullptr);
    SetCurrentTask(&m_turn);
    if (attacker) attacker->SetMoving(true);
    m_resetPursueTask = false;
}

void AttackerGuidedTask::EndMovement() {
    if (Attacker* attacker = OwnerAttacker()) attacker->SetMoving(false);
    m_resetPursueTask = true;
    ResetCurrentTask();
}

// Copies the contents of both sub-tasks but does not make either of them current here.
void AttackerGuidedTask::CopyGuided(const AttackerGuidedTask& other) {
    m_target = other.m_target.Get();
    m_resetPursueTask = other.m_resetPursueTask;
    m_pursuit.CopyFrom(other.m_pursuit);
    m_turn.CopyFrom(other.m_turn);
}

void AttackerGuidedTask::SaveSubTasks(xIo::xSdl::eWriter& writer) const {
    SaveSubTask(writer, {{"pursuetask", &m_pursuit}, {"rotatetask", &m_turn}});
}

bool AttackerGuidedTask::LoadSubTaskKeys(xIo::xSdl::eReader& reader, const string& key) {
    return LoadSubTaskKey(reader, key, {{"pursuetask", &m_pursuit}, {"rotatetask", &m_turn}});
}

void AttackerGuidedTask::SaveTarget(xIo::xSdl::eWriter& writer) const {
    if (const xEntity::eEntity* target = m_target.Get()) Utility::StoreEntityId(writer, "target", target);
}

// The caller passes its own source and line, so the warning points to the subclass's Load and not
// to this shared helper.
void AttackerGuidedTask::LoadTarget(xIo::xSdl::eReader& reader, const char* source, int line) {
    if (!Utility::ReadEntityLink(reader, m_target)) xDebug::Warning(1, source, line, "Target entity not found!");
}

}  // namespace Game::AI
