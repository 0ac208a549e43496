/*
 * Carries one unit's attack on one target. The owner's Attacker reports its status, and each Step
 * answers it with movement: a pursuit when the target is out of reach, a turn when it is out of
 * angle. SetParams must supply the target before OnStart aims the attacker and tells the
 * behaviour; OnStop takes both back. One flag says whether a movement may be started, and a
 * deadline marks the pause after a pursuit that ran out of time. Collecting candidates and making
 * proposals serve the choice of target beforehand.
 */
#include "Game/AI/Tasks/AttackEntityTask/AttackEntityTask.h"

#include <cmath>

#include "Game/AI/Attacker.h"
#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/BlackOut.h"
#include "Game/AI/Deadline.h"
#include "Game/AI/ExtenderLookups.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Task/TestFunctor.h"
#include "Game/AI/Tasks/CandidateChecks.h"
#include "Game/AI/Tasks/OrderSuccesses.h"
#include "Game/AI/Tasks/PursueStaticParams.h"
#include "Game/AI/Vision/Sensor.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/Emotion.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Sound/UnitVoice.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/Unit.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Debug.h"
#include "engine/core/Tag.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char AttackEntityTask::TYPE_NAME[] = "AttackEntityTask";

namespace {

constexpr const char* kAttackEntitySource = "ai/tasks/AttackEntityTask";

// The attacker's "no goal" answer: both value and distance -1.
bool NoAttackGoal(const Attacker::AttackInfo& goal) {
    // Both numbers must match within the tolerance: value -1 with distance 3 still counts as a
    // goal.
    return std::fabs(goal.value + 1.0f) < 0.00001f && std::fabs(goal.distance + 1.0f) < 0.00001f;
}

// Appends the entities of one sensor list that the attack may choose.
struct AttackEntityTestFunctor : TestFunctor {
    AttackEntityTestFunctor(Task& task, std::vector<xEntity::eEntity*>& list, bool crazy)
        : TestFunctor(task, list), isCrazy(crazy) {
        // Kingdom and action manager are looked up once here and reused for each entity tested.
        kingdom = OwnerKingdom(task.GetOwner(), kAttackEntitySource, __LINE__);
        actions = GetActionManager(task.GetOwner());
    }
    void operator()(xEntity::eEntity* entity) {
        if (!entity || entity == task.GetOwner()) return;
        if (!IsLiveAndReachable(entity) || !IsAttackableIfBuilding(entity)) return;
        // A crazy unit picks from its own side, so the action manager must confirm that a harmful
        // action can start on this entity. Without an action manager nothing qualifies.
        if (isCrazy && !(actions && actions->CanStartActionOfAlignment(Attacker::HARM, entity))) return;
        if (IsHiddenFrom(entity, kingdom)) return;
        candidates.push_back(entity);
    }
    bool isCrazy;
    Kingdom* kingdom = nullptr;
    UnitActions::ActionManager* actions = nullptr;
};

}  // namespace

std::unique_ptr<Task> AttackEntityTask::Clone() const {
    auto copy = std::make_unique<AttackEntityTask>();
    copy->CopyFrom(*this);
    return copy;
}

void AttackEntityTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    const auto* attack = TaskCast<AttackEntityTask>(&other);
    if (!attack) return;
    m_info = attack->m_info;
    CopyGuided(*attack);
    m_isFinish = attack->m_isFinish;
    // The timer is a deadline, not a duration, so a copy's pause ends at the same moment as the
    // original's.
    m_blackOutTimer = attack->m_blackOutTimer;
    m_params = attack->m_params;
}

// The two halves are independent, and a null argument leaves its half unchanged. The zone task
// relies on this to change the target while keeping the flags.
void AttackEntityTask::SetParams(const StaticParams* params, const Success* proposal) {
    if (const auto* flags = dynamic_cast<const AttackEntityStaticParams*>(params)) {
        m_params.isCrazy = flags->isCrazy;
        m_params.isInfinity = flags->isInfinity;
    }
    if (const auto* chosen = dynamic_cast<const AttackEntitySuccess*>(proposal)) {
        m_info = chosen->path;
        m_target = chosen->target.Get();
    }
}

TaskStatus AttackEntityTask::Step() {
    if (!m_target.Get() || m_isFinish) return TASK_DONE;
    // Zero means no pause is running. The timer is cleared on expiry so that a later run does not
    // end on the old deadline.
    if (m_blackOutTimer != 0 && DeadlineReached(m_blackOutTimer)) {
        m_blackOutTimer = 0;
        return TASK_DONE;
    }
    Attacker* attacker = OwnerAttacker();
    if (!attacker || !attacker->IsActive()) return TASK_DONE;
    const int state = attacker->GetStatus();
    m_isAttacking = state == Attacker::Attacking;
    // An invalid target is a failure, while an attacker with nothing to do is simply finished.
    // Nothing while still moving is neither, and the step goes on.
    if (!m_isAttacking) {
        if (state == Attacker::InvalidTarget) return TASK_FAILED;
        if (state == Attacker::Nothing && !attacker->IsMoving()) return TASK_DONE;
    }
    // A movement is considered only while this flag is set, so one under way is not restarted each
    // step. The local result has meaning only when StartMovement returns true.
    if (m_resetPursueTask) {
        TaskStatus ended = TASK_WORKING;
        if (StartMovement(state, ended)) return ended;
    }
    Task* current = GetCurrentTask();
    // No movement is needed, for example while the attacker strikes from where it stands or the
    // pause runs.
    if (!current) return TASK_WORKING;
    const TaskStatus sub = current->Update();
    if (sub == TASK_FAILED) return TASK_FAILED;
    if (sub == TASK_DONE) {
        // Only a completed pursuit announces the attack to the target and plays the voice; a
        // completed turn passes silently.
        if (current == &m_pursuit) {
            xEntity::eNotifyEntity(Behaviour::NC_ATTACKED, GetOwner()).Send(m_target.Get());
            Sound::NotifyPlayerUnitVoice(GetOwner(), eTag("fight"));
        }
        EndMovement();
        return TASK_WORKING;
    }
    if (sub == TASK_WORKING) return WhileMoving();
    // The pursuit's time ran out: a dazed pause when the unit has one, else the end.
    if (current == &m_pursuit && m_blackOutTimer == 0) {
        // Of the four statuses only idle is left here. With a pause, the pursuit is dropped and
        // later steps go on until the deadline check at the top ends the task as done. A pause
        // already running is not extended, since the timer must be 0 to get here.
        if (!BlackOut::HasOwn(GetOwner())) return TASK_DONE;
        m_blackOutTimer = DeadlineIn(BlackOut::Find(GetOwner()).time);
        ResetCurrentTask();
    }
    return TASK_WORKING;
}

// True means the step must end at once with the result filled in; false leaves the result
// untouched. The attacker is used without a null test because Step has already made one.
bool AttackEntityTask::StartMovement(int state, TaskStatus& result) {
    Attacker* attacker = OwnerAttacker();
    if (state == Attacker::OutOfReach) {
        ResetCurrentTask();
        const Attacker::AttackInfo goal = attacker->GetAttackInfo();
        if (NoAttackGoal(goal)) {
            result = TASK_DONE;
            return true;
        }
        // The attacker's goal replaces the path information from the proposal: x 4, y 7 and
        // distance 2 give the point (4, 7, 0) with distance 2.
        m_info.point = Vec3(goal.x, goal.y, 0.0f);
        m_info.distance = goal.distance;
        PursueStaticParams params;
        params.target = m_target.Get();
        params.info = m_info;
        // Passes on whether this pursuit may run without a time limit.
        params.isInfinity = m_params.isInfinity;
        StartPursuit(params);
    } else if (state == Attacker::OutOfAngle) {
        StartTurn();
    }
    return false;
}

void AttackEntityTask::OnNotify(xEntity::eNotify& notify) {
    // The movement sees the notification first, whatever its code; the rest concerns only the end
    // of an action.
    if (Task* current = GetCurrentTask(); current && current->IsActive()) NotifyCurrentTask(notify);
    if (notify.Code() != Behaviour::NC_ACTION_ENDED) return;
    if (m_target.Get()) RallyParty();
    // Clerics and priests stop after one action: the flag makes the next Step answer done.
    if (EntityClasses::IsCleric(GetOwner()) || EntityClasses::IsPriest(GetOwner())) m_isFinish = true;
}

void AttackEntityTask::RallyParty() const {
    const Behaviour* behaviour = Behaviour::Find(GetOwner());
    // Party id -1 means the unit belongs to no party.
    if (!behaviour || behaviour->GetPartyId() == -1) return;
    const PartsObserver* parts = PartsObserver::Get();
    const EntityNationality* nationality = EntityNationality::Find(GetOwner());
    if (!parts || !nationality) return;
    const auto members = parts->Members(behaviour->GetPartyId(), nationality->GetFatherland());
    bool leads = false;
    // Only the member of rank 0 calls the others, so a party is not alerted again by each
    // follower. With ranks 0, 1 and -1, the leader's call reaches only the member of rank 1.
    for (const auto& [member, rank] : members) leads = leads || (member == GetOwner() && rank == 0);
    if (!leads) return;
    for (const auto& [member, rank] : members)
        if (member && member != GetOwner() && rank != -1)
            xEntity::eNotifyEntity(Behaviour::NC_PARTY_MEMBER_ATTACKED, m_target.Get()).Send(member);
}

bool AttackEntityTask::CountsForMotive() const {
    const xEntity::eEntity* target = m_target.Get();
    // True once the target is gone or dead; a target still alive does not count.
    return !target || !Death::IsEntityAlive(target);
}

void AttackEntityTask::Reset() {
    m_info.Reset();
    m_target = nullptr;
    m_isFinish = false;
    m_isAttacking = false;
    // Set so that the first Step after a reset may start a movement.
    m_resetPursueTask = true;
    m_params.SetDefaults();
}

// True means the present fight goes on; false lets the caller turn the unit on the attacker.
// Without a target, or during the pause, there is no fight to protect, so the answer is false.
bool AttackEntityTask::ReactToAttack(xEntity::eEntity* attacker) {
    if (!attacker) return true;
    xEntity::eEntity* target = m_target.Get();
    if (!target || m_blackOutTimer != 0) return false;
    if (attacker == target) return true;
    // A unit beating on a harmless target turns to an armed attacker; it keeps its target otherwise.
    if (!UnitActions::ActionManager::FromEntity(attacker)) return true;
    // False only when the target has no harmful action and the attacker has one. A unit hitting a
    // harmless target is thus freed to answer an armed attacker, but one fighting an armed target
    // stays with it.
    return HasActionOfAlignment(target, Attacker::HARM) || !HasActionOfAlignment(attacker, Attacker::HARM);
}

void AttackEntityTask::CollectCandidates(const StaticParams* params, CandidateList& candidates) {
    const auto* flags = dynamic_cast<const AttackEntityStaticParams*>(params);
    // Missing params, or params of another type, count as not crazy.
    const bool crazy = flags && flags->isCrazy;
    auto* sensor = FindExtenderOrReport<Vision::Sensor>(GetOwner(), kAttackEntitySource, __LINE__, MissingExtenderText("Sensor"));
    if (!sensor) return;
    AttackEntityTestFunctor test(*this, candidates, crazy);
    const auto apply = [&](int list) {
        for (xEntity::eEntity* entity : sensor->GetList(list)) test(entity);
    };
    // The choice of sensor list settles which side is attacked; the filter itself does not check
    // relations.
    if (!crazy) {
        apply(Vision::Sensor::ENEMIES);
    } else {
        apply(Vision::Sensor::ALLIES);
        apply(Vision::Sensor::FELLOWS);
    }
}

std::unique_ptr<Success> AttackEntityTask::MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) {
    PathInfo path;
    if (!finder.FindAttackPath(PathsFinder::HARM, candidate, path)) return nullptr;
    return std::make_unique<AttackEntitySuccess>(score, TYPE_NAME, path, candidate);
}

// The target must be set by now, because it is passed to the behaviour as the fight begins.
void AttackEntityTask::OnStart() {
    if (Behaviour* behaviour = Behaviour::Find(GetOwner())) behaviour->StartFight(m_target.Get());
    AimAttacker(Attacker::HARM);
    SetEmotion(GetOwner(), eTag("attack"));
}

// Counterpart of OnStart: attacker, behaviour and emotion are all released, and any movement still
// running is stopped.
void AttackEntityTask::OnStop() {
    ReleaseAttacker();
    if (Behaviour* behaviour = Behaviour::Find(GetOwner())) behaviour->StopFight();
    ResetCurrentTask();
    SetEmotion(GetOwner(), eTag::ZERO);
}

void AttackEntityTask::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    SaveBase(writer);
    SaveSubTasks(writer);
    SaveTarget(writer);
    writer.begb("info");
    m_info.Save(writer);
    writer.endbl();
    writer.begb("params");
    m_params.Save(writer);
    writer.endbl();
    writer["is_finish"] << m_isFinish << endl;
    writer["resetpursuetask"] << m_resetPursueTask << endl;
    // Saved as the seconds remaining, since a deadline would mean nothing on the clock of a later
    // session. The attacking flag is not saved; Step sets it again from the attacker's status.
    writer["timer"] << SecondsLeft(m_blackOutTimer) << endl;
}

void AttackEntityTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadBaseKey(reader, key) || LoadSubTaskKeys(reader, key)) return;
        if (key == "target") {
            LoadTarget(reader, kAttackEntitySource, __LINE__);
        } else if (key == "info") {
            m_info.Load(reader);
        } else if (key == "params") {
            m_params.Load(reader);
        } else if (key == "is_finish") {
            reader >> m_isFinish;
        } else if (key == "resetpursuetask") {
            reader >> m_resetPursueTask;
        } else if (key == "timer") {
            const float seconds = Utility::ReadFiniteFloat(reader, "timer");
            // Zero must stay zero, meaning no pause; turned into a deadline it would end the task
            // almost at once. A saved 2.5 becomes a deadline 2.5 seconds from loading.
            m_blackOutTimer = seconds == 0.0f ? 0 : DeadlineIn(seconds);
        } else if (key == "point") {
            // This key and "pursuedistance" fill the same fields as "info", so whichever comes
            // later in the save wins.
            m_info.point = Utility::ReadFinitePoint(reader, "point");
        } else if (key == "pursuedistance") {
            m_info.distance = reader.ReadDistance("pursuedistance");
        } else {
            item.consumed = 0;  // "isstart", "is_start", "level", "index" of older saves, and anything unknown
        }
    });
}

}  // namespace Game::AI
