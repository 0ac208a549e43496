/*
 * Lets a unit cast a buff on a fellow or on itself. CollectCandidates filters the fellows its
 * sensor lists, MakeProposal attaches a path to a candidate, and SetParams takes the chosen path
 * and target over into the task. OnStart then aims the attacker with the BUFF alignment, and each
 * Step reads the attacker's status to decide whether to pursue, turn, wait or end. OnStart has to
 * come before the first Step, because a Step that finds the attacker inactive ends the task as
 * done.
 */
#include "Game/AI/Tasks/BuffEntityTask/BuffEntityTask.h"

#include "Game/AI/Attacker.h"
#include "Game/AI/ExtenderLookups.h"
#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Task/TestFunctor.h"
#include "Game/AI/Tasks/CandidateChecks.h"
#include "Game/AI/Tasks/PursueStaticParams.h"
#include "Game/AI/Vision/Sensor.h"
#include "Game/Buildings/Building.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/Unit.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char BuffEntityTask::TYPE_NAME[] = "BuffEntityTask";

namespace {

constexpr const char* kBuffSource = "ai/tasks/BuffEntityTask";

// The owner's action manager is looked up once per functor. Without one no entity passes, so the
// candidate list stays as it was.
struct BuffEntityTestFunctor : TestFunctor {
    BuffEntityTestFunctor(Task& task, std::vector<xEntity::eEntity*>& list)
        : TestFunctor(task, list), actions(GetActionManager(task.GetOwner())) {}
    void operator()(xEntity::eEntity* entity) {
        if (!entity || Building::FromEntity(entity) || !IsLiveAndReachable(entity)) return;
        if (actions && actions->CanStartActionOfAlignment(Attacker::BUFF, entity)) candidates.push_back(entity);
    }
    UnitActions::ActionManager* actions;
};

}  // namespace

void BuffEntityStaticParams::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named() || item.Token() != "is_infinity") return;
        item.consumed = 1;
        reader >> isInfinity;
    });
}

void BuffEntityStaticParams::Save(xIo::xSdl::eWriter& writer) const { writer["is_infinity"] << isInfinity << xIo::xSdl::endl; }

std::unique_ptr<Task> BuffEntityTask::Clone() const {
    auto copy = std::make_unique<BuffEntityTask>();
    copy->CopyFrom(*this);
    return copy;
}

void BuffEntityTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    const auto* buff = TaskCast<BuffEntityTask>(&other);
    if (!buff) return;
    m_info = buff->m_info;
    m_isStart = buff->m_isStart;
    m_params = buff->m_params;
    CopyGuided(*buff);
}

// Each argument is taken only if it has the matching type. A null or foreign one leaves its half
// of the task unchanged, so flags and target can be set in separate calls.
void BuffEntityTask::SetParams(const StaticParams* params, const Success* proposal) {
    if (const auto* flags = dynamic_cast<const BuffEntityStaticParams*>(params)) m_params.isInfinity = flags->isInfinity;
    if (const auto* chosen = dynamic_cast<const BuffEntitySuccess*>(proposal)) {
        m_info = chosen->info;
        m_target = chosen->target.Get();
    }
}

// The ending conditions are tested before any movement is started: a lost target or an inactive
// attacker gives done, an invalid target gives failed. Only then may a pursuit or a turn begin,
// and the current sub-task, if there is one, is updated last.
TaskStatus BuffEntityTask::Step() {
    xEntity::eEntity* target = m_target.Get();
    if (!target) return TASK_DONE;
    Attacker* attacker = OwnerAttacker();
    if (!attacker || !attacker->IsActive()) return TASK_DONE;
    const int state = attacker->GetStatus();
    if (state == Attacker::InvalidTarget) return TASK_FAILED;
    // An idle attacker ends the task only when its lock state is 0. With any other lock state the
    // step goes on and the task stays alive.
    if (state == Attacker::Nothing && attacker->GetLockState() == 0) return TASK_DONE;
    // The flag keeps a running movement from being restarted. The first step that finds the target
    // out of reach starts a pursuit and clears the flag; if the next step still reads OutOfReach,
    // both branches are skipped and the same pursuit is simply updated.
    if (m_resetPursueTask && state == Attacker::OutOfReach) {
        m_isStart = false;
        PursueStaticParams params;
        params.target = target;
        params.info = m_info;
        params.isInfinity = m_params.isInfinity;
        StartPursuit(params);
    } else if (m_resetPursueTask && state == Attacker::OutOfAngle) {
        m_isStart = true;
        StartTurn();
    }
    // A movement started just above is current already, so it gets its first update within the
    // same step.
    Task* current = GetCurrentTask();
    if (!current) return TASK_WORKING;
    const TaskStatus sub = current->Update();
    if (sub == TASK_FAILED) return TASK_FAILED;
    if (sub == TASK_DONE) {
        // A finished pursuit sets m_isStart here, while a turn has set it at its start. The test
        // must precede EndMovement, which drops the current sub-task.
        if (current == &m_pursuit) m_isStart = true;
        EndMovement();
        // The end of a movement does not end the task: the next step asks the attacker again,
        // which may call for a turn after a pursuit.
        return TASK_WORKING;
    }
    // The target is checked only while the sub-task reports working; any other status left at this
    // point is passed on as working.
    return sub == TASK_WORKING ? WhileMoving() : TASK_WORKING;
}

void BuffEntityTask::OnNotify(xEntity::eNotify& notify) {
    if (Task* current = GetCurrentTask(); current && current->IsActive()) NotifyCurrentTask(notify);
}

// Clears the task's own data but touches neither the attacker nor the current sub-task, which
// OnStop handles. With the target gone, Validate fails until SetParams brings a new one.
void BuffEntityTask::Reset() {
    m_info.Reset();
    m_target = nullptr;
    m_isStart = false;
    m_resetPursueTask = true;
    m_params.SetDefaults();
}

void BuffEntityTask::CollectCandidates(const StaticParams*, CandidateList& candidates) {
    auto* sensor = FindExtenderOrReport<Vision::Sensor>(GetOwner(), kBuffSource, __LINE__, MissingExtenderText("Sensor"));
    if (!sensor) return;
    BuffEntityTestFunctor test(*this, candidates);
    for (xEntity::eEntity* entity : sensor->GetList(Vision::Sensor::FELLOWS)) test(entity);
}

std::unique_ptr<Success> BuffEntityTask::MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) {
    PathInfo path;
    // A unit buffing itself needs no path, so its own position serves as the point and the finder
    // is not asked.
    if (candidate == GetOwner()) {
        path.point = candidate->Position();
    } else if (!finder.FindAttackPath(PathsFinder::BUFF, candidate, path)) {
        // Null stands for no proposal: the finder has no path from which this candidate could be
        // buffed.
        return nullptr;
    }
    return std::make_unique<BuffEntitySuccess>(score, TYPE_NAME, path, candidate);
}

void BuffEntityTask::OnStart() { AimAttacker(Attacker::BUFF); }

void BuffEntityTask::OnStop() {
    ReleaseAttacker();
    ResetCurrentTask();
}

void BuffEntityTask::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    SaveBase(writer);
    SaveSubTasks(writer);
    SaveTarget(writer);
    writer.begb("info");
    m_info.Save(writer);
    writer.endbl();
    writer["isstart"] << m_isStart << endl;
    writer.begb("params");
    // The parameters go in a block of their own, so their keys cannot clash with those of the
    // task.
    m_params.Save(writer);
    writer.endbl();
    writer["resetpursuetask"] << m_resetPursueTask << endl;
}

void BuffEntityTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        // The helpers have dealt with the key when they return true, so the early return leaves it
        // claimed.
        if (LoadBaseKey(reader, key) || LoadSubTaskKeys(reader, key)) return;
        if (key == "target") LoadTarget(reader, kBuffSource, __LINE__);
        else if (key == "info") m_info.Load(reader);
        else if (key == "isstart") reader >> m_isStart;
        else if (key == "params") m_params.Load(reader);
        else if (key == "resetpursuetask") reader >> m_resetPursueTask;
        else if (key == "point") m_info.point = Utility::ReadFinitePoint(reader, "point");
        else if (key == "pursuedistance") m_info.distance = reader.ReadDistance("pursuedistance");
        else item.consumed = 0;
    });
}

}  // namespace Game::AI
