/*
 * Drives a unit from one quant notification to the next: OnNotify passes a quant to Tick, which
 * waits out locks, sets up the first start and lets UpdateThink decide whether a Think is due.
 * Think runs the everyday or the golem step, and that step updates the current task and picks the
 * next one when it ends. Strategy changes and orders from outside can arrive while a task may not
 * be interrupted, so they are parked in m_newStrategy and m_order until the task can be dropped.
 * Tasks are long-lived prototypes held per strategy and reused from run to run. Saving therefore
 * writes the current task's state and whatever idle ones keep, and loading puts it back into the
 * same prototypes.
 */
#include "Game/AI/Behaviour/Behaviour.h"

#include <cmath>

#include "Game/AI/AITunables.h"
#include "Game/AI/Behaviour/Order.h"
#include "Game/AI/Deadline.h"
#include "Game/AI/ExtenderLookups.h"
#include "Game/AI/Motivation/MotivationModifierExtender.h"
#include "Game/AI/Motivation/Motivator.h"
#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/OrderSuccesses.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/EntityToString.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Fighting/Knockback.h"
#include "Game/Sound/UnitVoice.h"
#include "Game/Units/Unit.h"
#include "Game/Utility/SdlNumbers.h"
#include "Game/animation/AnimationNotifies.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waypoints.h"

namespace Game::AI {

namespace {

constexpr const char* SOURCE = "ai/behaviour/Behaviour";
// Indexed by Strategy (GOLEM 0, EVERYDAY 1). The strings also go into saves and StrategyByName
// looks for them there, so renaming one makes existing saves load as NO_STRATEGY.
const char* const STRATEGY_NAMES[] = {"golem", "everyday"};

// The notifications a behaviour hears beside data definition, quant and spawn, in the order it
// subscribes to them; those it does not handle itself reach its current task.
// (51, the kingdom changed, last: the unit looks for an owner building of its new kingdom then.)
constexpr unsigned SUBSCRIBED[] = {71, 69, 70, 68, 76, 73, 74, 55, 81, 83, 85, 82, 48, 86, 87, 88, 75, 50, 89, 51};

unsigned ActorOf(const xEntity::eEntity* entity) { return entity ? entity->ActorId() : 0u; }

void ReportUndefinedMotive() { xDebug::Error(SOURCE, 330, "Udefined type <MotiveType>."); }

// The name goes through the registry first, because tasks are compared by id. A null task or a
// name without an id gives false, so callers may pass GetCurrentTask() unchecked.
bool SameId(const Task* task, const char* name) {
    const char* id = TaskRegistry::GetIdByName(name);
    return task && id && task->GetId() == id;
}

// Reads an entity id; reports the message (with the id) when no entity has it.
void ReadLink(xIo::xSdl::eReader& reader, eSoftLink<xEntity::eEntity>& link, const char* what) {
    // An id that cannot be read or resolved still sets the link, to null, so loading goes on with
    // no fighter or target instead of a stale one.
    eEntityObjectId id;
    xEntity::eEntity* entity = Utility::ReadObjectId(reader, id) ? xEntity::Find(id) : nullptr;
    if (!entity) xConsole::eWriter(3) << "Behaviour::Load() <" << what << " not found, id " << unsigned(id.Value()) << ">." << xConsole::endl;
    link.Set(entity);
}

// A deadline already passed is saved as negative seconds (a locked or dead unit does not think):
// it comes back as the same moment, so the game stores it as it was, rather than as due now - which
// a second save wrote as 0, "not set", and the unit thought no more. One before the clock's start
// is due now.
uint32_t ReadDeadline(xIo::xSdl::eReader& reader, const char* key) {
    // Example with the clock at 10000 ms: a saved -2.5 becomes -2500 ms and comes back as the
    // moment 7500, already passed and not 0. A saved 0 stays 0, which means no deadline.
    const float seconds = Utility::ReadFiniteFloat(reader, key);
    if (seconds == 0.0f) return 0u;
    if (seconds > 0.0f) return DeadlineIn(seconds);
    const double ms = std::trunc(static_cast<double>(seconds * 1000.0f));
    // Equality belongs here too: subtracting the whole clock would give 0, read as "not set", and
    // subtracting more would wrap the unsigned value to a far future moment.
    if (-ms >= static_cast<double>(eQuantImpl::current)) return DeadlineIn(0.0f);
    return eQuantImpl::current - static_cast<uint32_t>(-ms);
}

}  // namespace

// The areas below the AI order and lock units through the forced orders (ForcedOrders.h), which
// need a behaviour to act on: they are installed with the first one.
Behaviour::Behaviour() {
    // The comma expression gives the static a value, so the installation runs once however many
    // behaviours are built.
    static const bool installed = (InstallForcedOrders(), true);
    (void)installed;
}
Behaviour::~Behaviour() = default;

Behaviour* Behaviour::Find(const xEntity::eEntity* entity) { return FindExtender<Behaviour>(entity); }

// NO_STRATEGY and out-of-range values give an empty string; the test must come before the array is
// indexed, since the table has two entries.
const char* Behaviour::StrategyName(int index) { return index == GOLEM || index == EVERYDAY ? STRATEGY_NAMES[index] : ""; }

int Behaviour::StrategyByName(const string& name) {
    for (int index : {GOLEM, EVERYDAY})
        if (name == STRATEGY_NAMES[index]) return index;
    return NO_STRATEGY;
}

// The list is created with the first task, and SetStrategy takes a null list to mean that the unit
// does not have that strategy. Refusing a second task of the same id keeps FindTask unambiguous; a
// refused task dies with the unique_ptr.
bool Behaviour::AddTask(int strategy, std::unique_ptr<Task> task) {
    if (!task || (strategy != GOLEM && strategy != EVERYDAY)) return false;
    if (FindTask(strategy, task->GetId())) return false;
    auto& list = m_strategies[strategy];
    if (!list) {
        list = std::make_unique<std::vector<std::unique_ptr<Task>>>();
        list->reserve(4);
    }
    list->push_back(std::move(task));
    return true;
}

// Accepts a null id, so the result of TaskRegistry::GetIdByName can be handed straight in: an
// unregistered name simply finds nothing.
Task* Behaviour::FindTask(int strategy, const char* taskId) const {
    if ((strategy != GOLEM && strategy != EVERYDAY) || !m_strategies[strategy] || !taskId) return nullptr;
    for (const auto& task : *m_strategies[strategy])
        if (task->GetId() == taskId) return task.get();
    return nullptr;
}

bool Behaviour::OwnerAlive() const { return Owner() && !IsDead(Owner()); }

// For a null task or a dead unit the current task stays as it was; callers that need to know
// whether the task started must check GetCurrentTask().
void Behaviour::SetCurrentTaskIfAlive(Task* task) {
    if (task && OwnerAlive()) SetCurrentTask(task);
}

void Behaviour::SetStrategyForAll(const std::vector<xEntity::eEntity*>& entities, int index) {
    for (xEntity::eEntity* entity : entities)
        if (Behaviour* behaviour = Find(entity)) behaviour->SetStrategy(index);
}

// Each entity decides for itself: one may start the order, another keep it pending and a third
// ignore it because it is locked, fleeing or dead. Entities without a behaviour are skipped.
void Behaviour::ExecuteOrderForAll(const std::vector<xEntity::eEntity*>& entities, const Order& order) {
    for (xEntity::eEntity* entity : entities)
        if (Behaviour* behaviour = Find(entity)) behaviour->ExecuteOrder(order);
}

bool Behaviour::WaypointGroupExists(const string& name) {
    const xHelper::xWaypoint::eWaypoints* waypoints = xHelper::xWaypoint::eWaypoints::Get();
    if (!waypoints) return false;
    for (const eTag& group : waypoints->Groups())
        if (group.str() == name) return true;
    return false;
}

// --- notifications and the tick -------------------------------------------------------------------

void Behaviour::OnNotify(xEntity::eNotify& notify) {
    // The order matters: the base and the current task hear the notification before the behaviour
    // reacts, and a reaction that returns true ends the handling, so the switch below sees only
    // what React left.
    xEntity::eExtender::OnNotify(notify);
    NotifyCurrentTask(notify);
    if (React(notify)) return;
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Quant::ID);
            Notify(xEntity::NC_Spawn::ID);
            for (unsigned code : SUBSCRIBED) Notify(code);
            break;
        case xEntity::NC_AfterAttach::ID:
            // Tasks get their owner, purchaser and target manager before OnAttach, so a kind's
            // hook can already work with them. Both run after construction, when the virtual
            // getters reach the derived kind.
            InitTasks();
            OnAttach();
            break;
        case xEntity::NC_Spawn::ID:
            RefreshSafetyParams();
            OnSpawn();
            break;
        case xEntity::NC_Quant::ID:
            // A dead unit gets no tick, so its think deadline stays where it is and can fall into
            // the past; ReadDeadline restores such a moment from a save.
            if (OwnerAlive() && xScene::eScene::the && xScene::eScene::the->GameMode()) Tick();
            break;
        default: break;
    }
}

void Behaviour::Tick() {
    if (m_lock != 0) {
        // Only a knock-back ends by itself: once the unit's knock-back is over, its reason goes
        // here even when the knock-back did not give it back (a game loaded with the reason set).
        if (!(m_lock & LOCK_KNOCKBACK)) return;
        const Knockback* knockback = FindKnockback(Owner());
        if (!knockback || knockback->IsActive()) return;
        // Clears one bit and leaves the other. With both reasons set m_lock is 3 and becomes 2, so
        // the unit remains locked by the stun; with 1 it becomes 0 and Unlock is called.
        m_lock &= ~static_cast<unsigned>(LOCK_KNOCKBACK);
        if (m_lock == 0) Unlock();
        if (Unit* unit = Unit::FromEntity(Owner()); unit && !unit->CanInteract()) unit->UnlockInteract();
        // A stun left over still holds the unit still.
        if (m_lock != 0) return;
    }
    // Runs once per unit, since m_isStart is saved: a loaded unit that had started keeps its
    // strategy and its think deadline. A strategy requested before the start takes precedence over
    // the everyday default.
    if (!m_isStart) {
        if (m_newStrategy != NO_STRATEGY) {
            ResetCurrentTask();
            ApplyNewStrategy();
        } else if (m_currentStrategy == NO_STRATEGY) {
            SetStrategy(EVERYDAY);
        }
        m_isStart = true;
        // Spreads the first thinks so that units started together do not all think in the same
        // quant. With a period of 0.5, g is 2 and the delay is 3 + 0.9 * (-2 + 4u): 1.2 seconds
        // for a draw of 0, 3 for 0.5, and close to 4.8 near 1, that is 2.4 to 9.6 periods.
        const float g = 4.0f * BehaviourUpdatePeriod().Get();
        const float u = xRnd::randomizer->Fraction();
        m_thinkTimer = DeadlineIn(1.5f * g + 0.9f * (-g + 2.0f * g * u));
    }
    // Stands outside the think throttle, so drinking does not wait for the next think. The timer
    // is asked first, whatever the motive; swapping the two conditions would change when it is
    // polled.
    if (m_elixirTimer.Elapsed(BehaviourUseElixirPeriod().Get()) && GetCurrentMotive() == WORK) UseElixir();
    UpdateThink();
}

// A timer of 0 means no think is scheduled, and then only ForceThink brings one. A draw above the
// frequency leaves both the timer and the force flag alone, so the think stays due and is drawn
// for again next tick: at a frequency of 0.25 a draw of 0.3 waits and 0.2 thinks.
void Behaviour::UpdateThink() {
    if (!m_isForce && (m_thinkTimer == 0 || eQuantImpl::current < m_thinkTimer)) return;
    const float draw = xRnd::randomizer->Fraction();
    if (BehaviourUpdateFrequency().Get() >= draw) {
        // Cleared before Think, so that a ForceThink made during it survives and brings another
        // think on a following tick.
        m_isForce = false;
        Think();
        m_thinkTimer = DeadlineIn(BehaviourUpdatePeriod().Get());
    }
}

// Carries out a parked strategy change once the current task allows it, then tries the steps in
// turn. StepEveryday returns true when it handled the think; StepGolem returns true when there is
// nothing left to obey, which sends the unit back to everyday. A unit with no strategy passes
// through both and ends there too.
void Behaviour::Think() {
    if (m_newStrategy != NO_STRATEGY && (!GetCurrentTask() || GetCurrentTask()->IsInterruptible())) {
        ResetCurrentTask();
        ApplyNewStrategy();
    }
    if (StepEveryday()) return;
    if (!StepGolem()) return;
    ResetCurrentTask();
    SetStrategy(EVERYDAY);
}

bool Behaviour::StepEveryday() {
    if (m_currentStrategy != EVERYDAY) return false;
    // Drawn on every everyday think, before the timer and hero tests, so the generator advances
    // equally for heroes and others. Moving it behind a test would shift the later draws.
    const float r = static_cast<float>(xRnd::randomizer->Next()) / 33554432.0f;
    if (m_heroAskTimer.Elapsed(BehaviourHeroAskPeriod().Get() * (1.0f + r)) && EntityClasses::IsHero(Owner())) {
        if (SameId(GetCurrentTask(), "SearchAdventureTask") && !m_isAttackMode)
            Sound::NotifyPlayerUnitVoice(Owner(), eTag("hero"));
    }
    // Leaving safety needs the minimum stay to be over and then the modifiers to agree; FeelsSafe
    // comes last so it is asked only when the check timer lets it. A task that may not be
    // interrupted keeps running, but safety mode ends all the same.
    if (m_isSafetyMode && DeadlineReached(m_safetyTimer) && m_safetyCheckTimer.Elapsed(0.8f) && FeelsSafe()) {
        if (GetCurrentTask() && GetCurrentTask()->IsInterruptible()) ResetCurrentTask();
        LeaveSafetyMode();
    }
    // Read once per step: the follow-up task is chosen by the motive held before the finished task
    // was counted, so a change made by OnTaskFinished shows at a later choice.
    const int motive = GetCurrentMotive();
    if (!GetCurrentTask()) ChooseTaskByMotive(motive);
    Task* task = GetCurrentTask();
    if (!task || task->Update() == TASK_WORKING) return true;
    if (task->CountsForMotive()) {
        // An attack that ends while the unit is relaxing is not counted, so being drawn into a
        // fight does not use up its relaxation.
        if (!SameId(task, "AttackEntityTask") || motive != RELAXATION) OnTaskFinished();
    } else if (SameId(task, "SleepTask") && m_fighter.Get()) {
        // Sleep that ends with a fighter remembered leads to a reaction instead of a new task. The
        // flags say neither by damage nor relayed.
        ResetCurrentTask();
        ReactToAttacker(false, false, m_fighter.Get());
        return true;
    }
    // Taken before the reset, while the finished task is still current; the kind's chooser
    // receives it to know what the unit has just done.
    const char* previous = task->GetId();
    ResetCurrentTask();
    ChooseNextTask(motive, previous);
    return true;
}

// Returns false while the unit is busy obeying and true when it should fall back to everyday: no
// task, or a finished one with no order waiting. A waiting order is started in the same think, so
// the unit does not pass through everyday between two orders.
bool Behaviour::StepGolem() {
    if (m_currentStrategy != GOLEM) return true;
    if (m_isSafetyMode) LeaveSafetyMode();
    Task* task = GetCurrentTask();
    if (!task) return true;
    if (task->Update() == TASK_WORKING) return false;
    if (!m_order) return true;
    ResetCurrentTask();
    // Taken first: executing it may keep a new pending order.
    std::unique_ptr<Order> order = std::move(m_order);
    ExecuteOrder(*order);
    return false;
}

// Used when there is no task to follow on from, hence the null previous id. The animation is reset
// first so that whatever the new task requests comes after it.
void Behaviour::ChooseTaskByMotive(int motive) {
    ResetAnimationState(motive);
    ChooseNextTask(motive, nullptr);
}

void Behaviour::ChooseNextTask(int motive, const char* previousTaskId) {
    if (eIMover* mover = FindMover(Owner())) mover->SetSpeedMode(0);
    if (motive == WORK) {
        ChooseWorkTask(previousTaskId);
    } else if (motive == RELAXATION) {
        ChooseRelaxationTask(previousTaskId);
        // A kind that has nothing to relax with works instead: idling, it would finish no task,
        // and only a finished task turns the motive back to work.
        if (!GetCurrentTask()) ChooseWorkTask(previousTaskId);
    } else {
        ReportUndefinedMotive();
    }
}

// The registry is asked first because CreateTask can throw for an unknown name, as the catch in
// LoadIt shows. A name given twice adds one task, since AddTask refuses the second.
void Behaviour::AddRegisteredTasks(int strategy, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (TaskRegistry::IsRegistered(name)) AddTask(strategy, TaskRegistry::CreateTask(name));
}

// True reports that the task accepted the parameters. The task becomes current through
// SetCurrentTaskIfAlive, which does nothing for a dead unit.
bool Behaviour::OfferTask(const char* taskName, const StaticParams* params) {
    const char* id = TaskRegistry::GetIdByName(taskName);
    Task* task = id ? FindTask(EVERYDAY, id) : nullptr;
    if (!task || !Task::ProposeAndApply(*task, params)) return false;
    SetCurrentTaskIfAlive(task);
    return true;
}

Task* Behaviour::StartTask(const char* taskName, const StaticParams* params) {
    const char* id = TaskRegistry::GetIdByName(taskName);
    Task* task = id ? FindTask(EVERYDAY, id) : nullptr;
    if (!task) return nullptr;
    // The prototype may still be active from an earlier run, so it is deactivated before new
    // parameters are put into the same object.
    task->Deactivate();
    task->SetParams(params, nullptr);
    SetCurrentTaskIfAlive(task);
    return task;
}

void Behaviour::StrikeBack(xEntity::eEntity* attacker) {
    PathsFinder finder(Owner());
    PathInfo path;
    // Checked before anything is reset: with no path to the attacker the unit carries on with its
    // current task undisturbed.
    if (!finder.FindAttackPath(PathsFinder::HARM, attacker, path)) return;
    ResetTask();
    const char* id = TaskRegistry::GetIdByName("AttackEntityTask");
    Task* task = id ? FindTask(EVERYDAY, id) : nullptr;
    if (!task) return;
    const AttackEntitySuccess proposal(100.0f, "AttackEntityTask", path, attacker);
    task->SetParams(nullptr, &proposal);
    SetCurrentTaskIfAlive(task);
}

void Behaviour::LeaveGame() { xEntity::eNotify(NC_LEAVE_GAME).Send(Owner()); }

// The motive is only validated here; work and relaxation request the same default animation
// subset.
void Behaviour::ResetAnimationState(int motive) {
    if (motive != WORK && motive != RELAXATION) {
        ReportUndefinedMotive();
        return;
    }
    if (Owner()) Animation::SubsetRequestNotify(eTag("DEFAULT")).Send(Owner());
}

// --- motives ------------------------------------------------------------------------------------

int Behaviour::GetCurrentMotive() const { return Motivator::GetCurrentMotive(Owner()); }

void Behaviour::OnTaskFinished() { Motivator::OnTaskFinished(Owner()); }

void Behaviour::SetMotivatorRefresh(bool on) {
    if (Motivator* motivator = Motivator::Find(Owner())) motivator->SetRefresh(on);
}

// Without the modifier extender the answer is false, so such a unit does not leave safety mode
// through StepEveryday's check; the golem step leaves it without asking.
bool Behaviour::FeelsSafe() const {
    const MotivationModifierExtender* modifiers = MotivationModifierExtender::Find(Owner());
    return modifiers && modifiers->CheckAll();
}

// --- strategies and orders -----------------------------------------------------------------------

void Behaviour::SetStrategy(int index) {
    // A null list means the kind was given no tasks for that strategy; switching to it would leave
    // the unit with nothing to run, so the request is reported and dropped.
    if ((index != GOLEM && index != EVERYDAY) || !m_strategies[index]) {
        xConsole::eWriter(3) << "Strategy \"" << StrategyName(index) << "\" not found <\"" << Utility::EntityToString(Owner())
                             << "\", id " << ActorOf(Owner()) << ">." << xConsole::endl;
        return;
    }
    if (index == m_currentStrategy) return;
    m_newStrategy = index;
    // The request stays in m_newStrategy, and Think applies it once the task has ended or may be
    // interrupted.
    if (GetCurrentTask() && !GetCurrentTask()->IsInterruptible()) return;
    ResetCurrentTask();
    ApplyNewStrategy();
}

// Expects a valid m_newStrategy and the current task already reset. The current strategy must be
// set before the order runs, since ExecuteOrder under any other strategy would just park it again.
void Behaviour::ApplyNewStrategy() {
    m_currentStrategy = m_newStrategy;
    m_newStrategy = NO_STRATEGY;
    if (m_currentStrategy == EVERYDAY) {
        SetMotivatorRefresh(true);
    } else if (m_currentStrategy == GOLEM) {
        SetMotivatorRefresh(false);
        // Moved out of m_order before running, because ExecuteOrder may assign m_order while it
        // still reads the order it was given.
        if (std::unique_ptr<Order> order = std::move(m_order)) ExecuteOrder(*order);
    }
}

// An order ends in one of three ways. A locked, fleeing or dead unit ignores it; a unit not under
// golem, or busy with an uninterruptible task, keeps a copy; otherwise its task starts now. There
// is one slot, so a newer order replaces a waiting one.
void Behaviour::ExecuteOrder(const Order& order) {
    if (m_lock != 0 || m_isSafetyMode || !OwnerAlive()) return;
    if (m_currentStrategy == GOLEM) {
        // Sent before it is known whether the order starts or waits, so listeners hear of both.
        xEntity::eNotify given(NC_ORDER_GIVEN);
        given.Send(Owner());
    }
    if (m_currentStrategy != GOLEM || (GetCurrentTask() && !GetCurrentTask()->IsInterruptible())) {
        m_order = std::make_unique<Order>(order);
        return;
    }
    Task* task = FindTask(GOLEM, TaskRegistry::GetIdByName(order.Id()));
    if (!task) {
        xConsole::eWriter(3) << "Behaviour: execute order failed, task id \"" << order.Id() << "\" not found <\""
                             << Utility::EntityToString(Owner()) << "\", id " << ActorOf(Owner()) << ">." << xConsole::endl;
        return;
    }
    StartOrderTask(*task, order);
}

// Covers the tasks present when the after-attach notification comes; one added later is not
// initialised here.
void Behaviour::InitTasks() {
    for (const auto& list : m_strategies)
        if (list)
            for (const auto& task : *list) task->Init(Owner(), GetPurchaser(), GetTargetManager());
}

// --- saved state ---------------------------------------------------------------------------------

void Behaviour::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    if (m_order) {
        writer.begb("order");
        m_order->Save(writer);
        writer.endbl();
    }
    if (m_lock != 0) writer["lock"] << static_cast<int>(m_lock) << xIo::xSdl::endl;
    writer["is_start"] << m_isStart << xIo::xSdl::endl;
    writer["is_force"] << m_isForce << xIo::xSdl::endl;
    writer["is_attack_mode"] << m_isAttackMode << xIo::xSdl::endl;
    writer["is_safety_mode"] << m_isSafetyMode << xIo::xSdl::endl;
    writer["is_lock_safety_mode"] << m_isLockSafetyMode << xIo::xSdl::endl;
    // Deadlines are written as seconds left because the quant clock need not stand at the same
    // value when the save is loaded.
    writer["safety_timer"] << SecondsLeft(m_safetyTimer) << xIo::xSdl::endl;
    writer["updatetimer"] << SecondsLeft(m_thinkTimer) << xIo::xSdl::endl;
    if (Task* task = GetCurrentTask()) {
        // The type name comes before the task's own data, since LoadIt needs it to find the
        // prototype that will read the rest.
        writer.begb("current_task") << task->GetTypeName() << xIo::xSdl::endl;
        task->Save(writer);
        writer.endbl();
    }
    if (m_newStrategy != NO_STRATEGY) writer["new_strategy"] << StrategyName(m_newStrategy) << xIo::xSdl::endl;
    if (m_currentStrategy != NO_STRATEGY) writer["current_strategy"] << StrategyName(m_currentStrategy) << xIo::xSdl::endl;
    if (m_fighter.Get()) Utility::StoreEntityId(writer, "fighter", m_fighter.Get());
    if (m_attackTarget.Get()) Utility::StoreEntityId(writer, "attack_target", m_attackTarget.Get());
    StoreTimers(writer);
    StoreIdleTasks(writer);
}

// The state the tasks that are not current carry to their next run (only the current task's own
// block is written): {idle_task "everyday" "SearchAdventureTask" {look_timer 30500}}, one per task
// that keeps any; absent from older saves, whose idle tasks start their next run afresh.
void Behaviour::StoreIdleTasks(xIo::xSdl::eWriter& writer) const {
    const Task* current = GetCurrentTask();
    for (int strategy : {GOLEM, EVERYDAY}) {
        if (!m_strategies[strategy]) continue;
        for (const auto& task : *m_strategies[strategy]) {
            if (task.get() == current || !task->KeepsState()) continue;
            // The strategy is written along with the type name because both strategies may hold a
            // task of the same type, and each keeps its own state.
            writer.begb("idle_task") << StrategyName(strategy) << task->GetTypeName() << xIo::xSdl::endl;
            task->SaveKept(writer);
            writer.endbl();
        }
    }
}

void Behaviour::LoadIdleTask(xIo::xSdl::eReader& reader) {
    const int strategy = StrategyByName(reader.GetString());
    const string name = reader.GetString();
    // A task the unit's behaviour no longer has (its definition changed) is passed over: its next
    // run would only start afresh.
    Task* task = strategy != NO_STRATEGY ? FindTask(strategy, TaskRegistry::GetIdByName(name)) : nullptr;
    // With no task every named entry is marked consumed, which skips the block quietly. With a
    // task, a key it does not recognise stays unconsumed.
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (item.Named() && (!task || task->LoadKeptKey(reader, item.Token()))) item.consumed = 1;
    });
}

// The periodic checks' timers: without them a loaded unit drew new phases at its first quant.
// {timers {elixir 30084} {safety_check 30500} {hero_ask 31016}}, only the started ones; absent
// from older saves, whose timers start afresh.
void Behaviour::StoreTimers(xIo::xSdl::eWriter& writer) const {
    if (!m_elixirTimer.Started() && !m_safetyCheckTimer.Started() && !m_heroAskTimer.Started()) return;
    writer.begb("timers");
    StoreQuantTimer(writer, "elixir", m_elixirTimer);
    StoreQuantTimer(writer, "safety_check", m_safetyCheckTimer);
    StoreQuantTimer(writer, "hero_ask", m_heroAskTimer);
    writer.endbl();
}

void Behaviour::LoadTimers(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        QuantTimer* timer = item.Token() == "elixir"         ? &m_elixirTimer
                            : item.Token() == "safety_check" ? &m_safetyCheckTimer
                            : item.Token() == "hero_ask"     ? &m_heroAskTimer
                                                             : nullptr;
        if (!timer) return;
        item.consumed = 1;
        ReadQuantTimer(reader, *timer);
    });
}

// Each call handles one entry, so nothing here may rely on a later key having been read. The base
// class gets the iterator afterwards in every case.
void Behaviour::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    xIo::xSdl::eReader& reader = it.reader;
    if (cursor.Accept("order")) {
        // The constructor arguments are placeholders that Load replaces. The order reaches m_order
        // only once it has been read.
        auto order = std::make_unique<Order>("WalkTask", "", false);
        order->Load(reader);
        m_order = std::move(order);
    } else if (cursor.Accept("lock")) {
        m_lock = static_cast<unsigned>(reader.GetInt());
    } else if (cursor.Accept("is_start") || cursor.Accept("isstart")) {
        m_isStart = reader.GetBool();
    } else if (cursor.Accept("is_force")) {
        m_isForce = reader.GetBool();
    } else if (cursor.Accept("is_attack_mode")) {
        m_isAttackMode = reader.GetBool();
    } else if (cursor.Accept("is_safety_mode")) {
        m_isSafetyMode = reader.GetBool();
    } else if (cursor.Accept("is_lock_safety_mode")) {
        m_isLockSafetyMode = reader.GetBool();
    } else if (cursor.Accept("safety_timer")) {
        m_safetyTimer = ReadDeadline(reader, "safety_timer");
    } else if (cursor.Accept("updatetimer")) {
        m_thinkTimer = ReadDeadline(reader, "updatetimer");
    } else if (cursor.Accept("current_task")) {
        const string name = reader.GetString();
        // The save holds a type name while prototypes are found by id, so a throwaway task is
        // created just to ask for its id. An unknown name leaves the probe null and ends in the
        // error report instead of stopping the load.
        std::unique_ptr<Task> probe;
        try {
            probe = TaskRegistry::CreateTask(name);
        } catch (const TaskFactory::EClassNotFound&) {
        }
        // Store writes current_strategy after current_task, so the strategy is not known yet and
        // both lists are searched. If both hold the id, the everyday prototype is taken.
        Task* task = probe ? FindTask(EVERYDAY, probe->GetId()) : nullptr;
        if (probe && !task) task = FindTask(GOLEM, probe->GetId());
        if (!task) {
            xDebug::Error(SOURCE, 590, "loadTask->GetId() not valid!");
        } else {
            task->Load(reader);
            RestoreCurrentTask(task);
        }
    } else if (cursor.Accept("new_strategy")) {
        m_newStrategy = StrategyByName(reader.GetString());
    } else if (cursor.Accept("current_strategy")) {
        // Assigned directly rather than through SetStrategy, so loading neither resets the
        // restored task nor runs the pending order.
        m_currentStrategy = StrategyByName(reader.GetString());
    } else if (cursor.Accept("fighter")) {
        ReadLink(reader, m_fighter, "fighter");
    } else if (cursor.Accept("attack_target")) {
        ReadLink(reader, m_attackTarget, "attack target");
    } else if (cursor.Accept("timers")) {
        LoadTimers(reader);
    } else if (cursor.AcceptItem("idle_task")) {
        LoadIdleTask(reader);
    }
    // "is_lock", "is_timid", "path_name", "buypotions", "currentmotive" and "motivationinfluence"
    // of older saves are passed over.
    xEntity::eExtender::LoadIt(it);
}

void Behaviour::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const Behaviour* source = Utility::PrototypeAs<Behaviour>(prototype);
    // Copying from itself would be pointless, and a prototype without a behaviour leaves the
    // defaults in place.
    if (!source || source == this) return;
    // The order is cloned because each behaviour owns and consumes its own. The deadlines below
    // are copied as absolute clock moments, so they are not restarted for the instance.
    m_order = source->m_order ? std::make_unique<Order>(*source->m_order) : nullptr;
    m_lock = source->m_lock;
    m_isStart = source->m_isStart;
    m_isForce = source->m_isForce;
    m_isAttackMode = source->m_isAttackMode;
    m_isSafetyMode = source->m_isSafetyMode;
    m_isLockSafetyMode = source->m_isLockSafetyMode;
    m_safetyTimer = source->m_safetyTimer;
    m_thinkTimer = source->m_thinkTimer;
    m_newStrategy = source->m_newStrategy;
    m_currentStrategy = source->m_currentStrategy;
    m_attackTarget.Set(source->m_attackTarget.Get());
}

}  // namespace Game::AI
