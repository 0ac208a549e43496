/*
 * Sends a hurt unit to be treated. Buildings from the observer become candidates, those with a
 * reachable door become proposals, and SetParams hands the chosen one to the inner building use
 * that Update steps. The task and its movement meet in isComplete, which is raised here and
 * consumed by the movement's CanLeave.
 */
#include "Game/AI/Tasks/UndergoTreatmentTask/UndergoTreatmentTask.h"

#include "Game/AI/Task/TaskCreator.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/EntityExtenders/Emotion.h"
#include "Game/EntityTrading/TradeNotifications.h"
#include "Game/Sound/UnitVoice.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Notify.h"

namespace Game::AI {

const char UndergoTreatmentTask::TYPE_NAME[] = "UndergoTreatmentTask";

xSet::eFloat& UndergoTreatmentTask::PercentHealth() { return xSet::RegisterFloat("zqUndergoTreatmentTask_PercentHealth", 80.0f); }

std::unique_ptr<Task> UndergoTreatmentTask::Clone() const {
    auto copy = std::make_unique<UndergoTreatmentTask>();
    copy->CopyFrom(*this);
    return copy;
}

void UndergoTreatmentTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    const auto* treatment = TaskCast<UndergoTreatmentTask>(&other);
    if (!treatment) return;
    // Copied by value, so the copy has its own phase, opacity and completion flag.
    m_movement = treatment->m_movement;
    m_use.CopyFrom(treatment->m_use);
}

void UndergoTreatmentTask::SetParams(const StaticParams*, const Success* proposal) {
    const auto* treatment = dynamic_cast<const UndergoTreatmentSuccess*>(proposal);
    // A proposal of another type, or none, sets a null building instead of keeping the previous
    // one.
    SetBuilding(treatment ? treatment->building.Get() : nullptr);
}

TaskStatus UndergoTreatmentTask::Update() {
    TaskStatus status = m_use.Update();
    // Tested after the inner step, so being healed replaces whatever status that step gave. With
    // 190 of 200 health the unit is at 95 and the task is done.
    if (m_use.IsInterruptible() && HealthPercentOf(GetOwner()) >= HEALED_PERCENT) status = TASK_DONE;
    SetStatus(status);
    return status;
}

bool UndergoTreatmentTask::ReactToAttack(xEntity::eEntity* attacker) {
    return !attacker || HealthPercentOf(GetOwner()) < FIGHT_BACK_PERCENT;
}

void UndergoTreatmentTask::CollectCandidates(const StaticParams*, CandidateList& candidates) {
    // Exactly the limit still qualifies: 160 of 200 gives 80. A unit without health counts as 100.
    if (HealthPercentOf(GetOwner()) > PercentHealth().Get()) return;
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer) return;
    UndergoTreatmentTestFunctor keep(*this, candidates);
    for (xEntity::eEntity* building : observer->GetBuildings())
        if (building) keep(building);
}

std::unique_ptr<Success> UndergoTreatmentTask::MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* building) {
    if (!DoorIsReachable(finder, building)) return nullptr;
    return std::make_unique<UndergoTreatmentSuccess>(score, TYPE_NAME, building);
}

void UndergoTreatmentTask::OnStart() {
    BuildingVisitTask::OnStart();
    Sound::NotifyPlayerUnitVoice(GetOwner(), eTag("undergo_treatment"));
    // The movement's StartGoTo clears the emotion, so this one has to be set after it.
    SetEmotion(GetOwner(), eTag("building"));
}

void UndergoTreatmentTask::OnVisitNotify(xEntity::eNotify& notify) {
    if (notify.Code() == Trading::RestQueryNotify::ID) AnswerRestQuery(notify);
    else if (notify.Code() == Trading::PurchaseFinishedNotify::ID) m_movement.isComplete = true;
}

}  // namespace Game::AI
