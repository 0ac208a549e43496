/*
 * Lets a cleric or priest heal wounded fellows it can see. Candidates come from the sensor's list
 * of fellows and pass a functor that tests their wounds and whether a helping action can start;
 * MakeProposal then asks for a path. Once started, the unit's Attacker is aimed at the target as
 * help, and Step reads its status to decide between pursuing, turning, waiting and ending.
 * OnNotify marks the end of the action, which Step picks up on its next call.
 */
#include "Game/AI/Tasks/HealEntityTask/HealEntityTask.h"

#include "Game/AI/AITunables.h"
#include "Game/AI/Attacker.h"
#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/ExtenderLookups.h"
#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Task/TestFunctor.h"
#include "Game/AI/Tasks/CandidateChecks.h"
#include "Game/AI/Tasks/PursueStaticParams.h"
#include "Game/AI/Vision/Sensor.h"
#include "Game/Buildings/Building.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/StatBlock.h"
#include "Game/Units/Unit.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char HealEntityTask::TYPE_NAME[] = "HealEntityTask";

namespace {

constexpr const char* kHealSource = "ai/task/HealEntityTask";

// The kingdom, the action manager and the threshold are fetched once when the functor is built, so
// all entities of one search are measured against the same values.
struct HealEntityTestFunctor : TestFunctor {
    HealEntityTestFunctor(Task& task, std::vector<xEntity::eEntity*>& list)
        : TestFunctor(task, list),
          kingdom(OwnerKingdom(task.GetOwner(), kHealSource, __LINE__)),
          actions(GetActionManager(task.GetOwner())),
          percent(HealEntityPercentHealth().Get()) {}
    void operator()(xEntity::eEntity* entity) {
        // Buildings are left out even when damaged.
        if (!entity || !HealEntityTask::IsWounded(entity, percent) || Building::FromEntity(entity)) return;
        if (!IsLiveAndReachable(entity) || IsHiddenFrom(entity, kingdom)) return;
        // A healer without an action manager gets no candidates.
        if (actions && actions->CanStartActionOfAlignment(Attacker::HELP, entity)) candidates.push_back(entity);
    }
    Kingdom* kingdom;
    UnitActions::ActionManager* actions;
    float percent;
};

bool AtFullHealth(const xEntity::eEntity* unit) {
    // A target without Health counts as full, so Step ends the task instead of treating it for
    // ever.
    const Health* health = FindExtender<Health>(unit);
    return !health || health->GetValue() >= health->GetMax();
}

}  // namespace

bool HealEntityTask::IsWounded(const xEntity::eEntity* unit, float percent) {
    const Health* health = FindExtender<Health>(unit);
    // A maximum of 0 would make every unit wounded (0 <= 0): such a unit counts as whole.
    if (!health || health->GetMax() <= 0.0f) return false;
    // Multiplying both sides avoids a division, and the limit itself counts as wounded. At 50 per
    // cent and a maximum of 80, a value of 40 gives 4000 against 4000 and passes, while 41 gives
    // 4100 and does not.
    return health->GetValue() * 100.0f <= percent * health->GetMax();
}

std::unique_ptr<Task> HealEntityTask::Clone() const {
    auto copy = std::make_unique<HealEntityTask>();
    copy->CopyFrom(*this);
    return copy;
}

void HealEntityTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    if (const auto* heal = TaskCast<HealEntityTask>(&other)) CopyGuided(*heal);
}

void HealEntityTask::SetParams(const StaticParams*, const Success* proposal) {
    // Without a heal success the target set earlier stays.
    if (const auto* chosen = dynamic_cast<const HealEntitySuccess*>(proposal)) m_target = chosen->target.Get();
    m_resetPursueTask = true;
}

TaskStatus HealEntityTask::Step() {
    xEntity::eEntity* target = m_target.Get();
    if (!target || m_isFinish) return TASK_DONE;
    // Healing runs up to full health, not just past the threshold that made the target a
    // candidate. A target that has died ends the task as done, not as failed.
    if (AtFullHealth(target) || !Death::IsEntityAlive(target)) return TASK_DONE;
    // Only targets that are units are asked; another kind of entity passes on.
    if (const Unit* unit = Unit::FromEntity(target); unit && !unit->CanInteract()) return TASK_FAILED;
    if (Attacker* attacker = OwnerAttacker(); attacker && attacker->IsActive()) {
        const int state = attacker->GetStatus();
        if (state == Attacker::InvalidTarget) return TASK_FAILED;
        // An attacker with nothing to do counts as finished only when it is not moving either.
        if (state == Attacker::Nothing && !attacker->IsMoving()) return TASK_DONE;
        // Both movements, the pursuit here and the turn below, begin only while m_resetPursueTask
        // is set.
        if (m_resetPursueTask && state == Attacker::OutOfReach) {
            const RPGModule* module = RPGModule::FromEntity(GetOwner());
            const StatBlock* record = module ? module->GetUnitTypeRecord() : nullptr;
            PursueStaticParams params;
            params.target = target;
            // The pursuit stops at the distance from the healer's unit type record; without a
            // record it is 0, which asks for the target's own position.
            params.info = PathInfo(target->Position(), -1, record ? record->distance.dstDa : 0.0f);
            StartPursuit(params);
        } else if (m_resetPursueTask && state == Attacker::OutOfAngle) {
            StartTurn();
        }
    }
    if (Task* current = GetCurrentTask()) {
        const TaskStatus sub = current->Update();
        if (sub == TASK_FAILED) return TASK_FAILED;
        // The step still answers TASK_WORKING after the movement ends, so the next one reads the
        // attacker's status again from the new place.
        if (sub == TASK_DONE) EndMovement();
    }
    return TASK_WORKING;
}

void HealEntityTask::OnNotify(xEntity::eNotify& notify) {
    // The movement hears the notification before the finish mark is set, and the task itself ends
    // only when Step next runs.
    if (Task* current = GetCurrentTask(); current && current->IsActive()) NotifyCurrentTask(notify);
    if (notify.Code() == Behaviour::NC_ACTION_ENDED) m_isFinish = true;
}

void HealEntityTask::Reset() {
    m_target = nullptr;
    m_isFinish = false;
    m_resetPursueTask = true;
}

void HealEntityTask::CollectCandidates(const StaticParams*, CandidateList& candidates) {
    if (!EntityClasses::IsCleric(GetOwner()) && !EntityClasses::IsPriest(GetOwner())) return;
    auto* sensor = FindExtenderOrReport<Vision::Sensor>(GetOwner(), kHealSource, __LINE__, MissingExtenderText("Sensor"));
    if (!sensor) return;
    HealEntityTestFunctor test(*this, candidates);
    for (xEntity::eEntity* entity : sensor->GetList(Vision::Sensor::FELLOWS)) test(entity);
}

std::unique_ptr<Success> HealEntityTask::MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) {
    // The healer may choose itself, and then no path is needed. For others the path found serves
    // only as proof that the target can be reached and is not kept in the success.
    if (candidate != GetOwner()) {
        PathInfo path;
        if (!finder.FindAttackPath(PathsFinder::HELP, candidate, path)) return nullptr;
    }
    return std::make_unique<HealEntitySuccess>(score, TYPE_NAME, candidate);
}

void HealEntityTask::OnStart() { AimAttacker(Attacker::HELP); }

void HealEntityTask::OnStop() {
    // The attacker is released as well as the movement, since OnStart had aimed it at the target.
    ReleaseAttacker();
    ResetCurrentTask();
}

void HealEntityTask::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    SaveBase(writer);
    SaveSubTasks(writer);
    SaveTarget(writer);
    writer["is_finish"] << m_isFinish << endl;
    writer["resetpursuetask"] << m_resetPursueTask << endl;
}

void HealEntityTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadBaseKey(reader, key) || LoadSubTaskKeys(reader, key)) return;
        if (key == "target") LoadTarget(reader, kHealSource, __LINE__);
        else if (key == "is_finish") reader >> m_isFinish;
        else if (key == "resetpursuetask") reader >> m_resetPursueTask;
        else item.consumed = 0;
    });
}

}  // namespace Game::AI
