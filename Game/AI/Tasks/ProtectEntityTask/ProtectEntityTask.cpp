/*
 * Runs a guard as a small state machine over eight embedded sub-tasks, with at most one of them
 * current. OnStart picks the first, and each Update goes through Step, which advances the current
 * one, lets more urgent work replace it and chooses a successor when it ends. The Try methods ask
 * a sub-task for a proposal and switch only if there is one, while Stroll, Wait and FollowIfFar
 * fill the quiet time. They share the target link, the radii, the running angle and the follow
 * offset. Init has to come before the start, since it gives the sub-tasks their owner.
 */
#include "Game/AI/Tasks/ProtectEntityTask/ProtectEntityTask.h"

#include <algorithm>
#include <cmath>

#include "Game/AI/AITunables.h"
#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Tasks/CandidateChecks.h"
#include "Game/AI/Tasks/PursueStaticParams.h"
#include "Game/AI/Tasks/WalkStaticParams.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Units/Unit.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char ProtectEntityTask::TYPE_NAME[] = "ProtectEntityTask";

namespace {

constexpr const char* kProtectEntitySource = "ai/tasks/ProtectEntityTask";
// One degree in radians: turns are drawn in whole degrees, but m_angle is kept in radians.
constexpr float kProtectDegree = 0.017453292f;
// Above this a drawn stroll distance means nothing on any map; it keeps the bound of the draw an
// integer however large a saved radius is.
constexpr float kProtectLargestDraw = 16777216.0f;

// Gone, or dead by its death extender (an entity without one does not die).
bool IsGoneOrDead(const xEntity::eEntity* entity) {
    if (!entity) return true;
    const Death* death = FindExtender<Death>(entity);
    return death && !death->IsAlive();
}

}  // namespace

std::unique_ptr<Task> ProtectEntityTask::Clone() const {
    auto copy = std::make_unique<ProtectEntityTask>();
    copy->CopyFrom(*this);
    return copy;
}

// The radii are not taken over, so a fresh copy keeps its -1 defaults and fails Validate until
// SetParams or Load supplies them.
void ProtectEntityTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    if (const auto* protect = TaskCast<ProtectEntityTask>(&other)) m_target = protect->m_target.Get();
}

void ProtectEntityTask::SetParams(const StaticParams* params, const Success* proposal) {
    // Either argument may be null or of another type. The part it would have set then keeps its
    // earlier value.
    if (const auto* radii = dynamic_cast<const ProtectEntityStaticParams*>(params)) {
        m_params.internalRadius = radii->internalRadius;
        m_params.externalRadius = radii->externalRadius;
    }
    if (const auto* chosen = dynamic_cast<const ProtectEntitySuccess*>(proposal)) m_target = chosen->protectee.Get();
    // The lowest bit of the draw gives 0 or 1. It is drawn on every call, even when neither
    // argument matched.
    m_dir = static_cast<int>(xRnd::randomizer->Next() & 1u);
}

Vec2 ProtectEntityTask::PointAroundTarget(const xEntity::eEntity* target) {
    const uint32_t r = xRnd::randomizer->Next();
    // A draw of 30 leaves 6 after the modulo and so turns by 30 degrees.
    const float step = static_cast<float>(r % 12u + 24u) * kProtectDegree;
    m_angle += m_dir == 1 ? step : -step;
    const float share = 0.45f * m_params.internalRadius;
    // A share below 1, which includes that of the negative default radius, becomes a bound of 0.
    // Converting a negative or too large float to an unsigned integer would be undefined, hence
    // the test and the cap before the cast.
    const uint32_t bound = share >= 1.0f ? static_cast<uint32_t>(std::min(share, kProtectLargestDraw)) : 0u;
    const float distance = 0.5f * m_params.internalRadius + static_cast<float>(xRnd::randomizer->Rand(bound));
    return target->Position().XY() + Vec2(std::cos(m_angle), std::sin(m_angle)) * distance;
}

// The Try methods come here only after their proposal succeeded, so a failed attempt leaves the
// running sub-task untouched.
void ProtectEntityTask::Switch(Task& task) {
    ResetCurrentTask();
    SetCurrentTask(&task);
}

void ProtectEntityTask::Stroll(const xEntity::eEntity* target) {
    const WalkStaticParams walk(PointAroundTarget(target), -1.0f, true);
    // The current sub-task is let go before the parameters change, so a walk never gets a new goal
    // while it is running. Wait and FollowIfFar keep the same order.
    ResetCurrentTask();
    m_walk.SetParams(&walk, nullptr);
    SetCurrentTask(&m_walk);
}

void ProtectEntityTask::Wait() {
    const WaitingStaticParams pause(WAIT_TIME);
    ResetCurrentTask();
    m_waiting.SetParams(&pause, nullptr);
    SetCurrentTask(&m_waiting);
}

// Returns true only if a pursuit was started; false means the protector is near enough and the
// caller may let it wait. With the default of 5, a distance of 4.9 to the goal is near and exactly
// 5 is not.
bool ProtectEntityTask::FollowIfFar(const xEntity::eEntity* target) {
    const Vec2 goal = target->Position().XY() + m_delta;
    if (GroundDistance(GetOwner(), goal) < ProtectEntityDeltaDistance().Get()) return false;
    // An offset of (0, 0) stands for not yet drawn. It is drawn at the first pursuit and then kept
    // until Reset, so the unit is followed at the same offset each time. The distance test above
    // has by then been made against the unit's own position.
    if (m_delta.x == 0.0f && m_delta.y == 0.0f) m_delta = PointAroundTarget(target) - target->Position().XY();
    PursueStaticParams follow;
    follow.delta = m_delta;
    follow.target = const_cast<xEntity::eEntity*>(target);
    follow.isInfinity = true;
    ResetCurrentTask();
    m_pursuit.SetParams(&follow, nullptr);
    SetCurrentTask(&m_pursuit);
    return true;
}

bool ProtectEntityTask::TryTheft() {
    if (!ProposeAndApply(m_theft, nullptr)) return false;
    Switch(m_theft);
    return true;
}

bool ProtectEntityTask::TryHeal() {
    if (!ProposeAndApply(m_heal, nullptr)) return false;
    Switch(m_heal);
    return true;
}

bool ProtectEntityTask::TryBuff() {
    BuffEntityStaticParams buff;
    buff.isInfinity = false;
    if (!ProposeAndApply(m_buff, &buff)) return false;
    Switch(m_buff);
    return true;
}

bool ProtectEntityTask::TryAttackInZone() {
    const xEntity::eEntity* target = m_target.Get();
    if (!target) return false;
    AttackEntityInZoneStaticParams zone;
    // The zone is centred on where the target stands at this call, and a later attempt takes the
    // position anew.
    zone.centre = target->Position().XY();
    zone.isAggressive = false;
    zone.internalRadius = m_params.internalRadius;
    zone.externalRadius = m_params.externalRadius;
    if (!ProposeAndApply(m_zone, &zone)) return false;
    Switch(m_zone);
    return true;
}

// The tests go from cheap to last resort: a living owner building is enough, then a new one is
// looked for, and only then does party membership decide. An owner without a behaviour counts as
// being in no party.
bool ProtectEntityTask::StillProtecting() const {
    xEntity::eEntity* owner = GetOwner();
    if (const xEntity::eEntity* home = Unit::GetOwnerBuilding(owner); home && !IsGoneOrDead(home)) return true;
    if (Unit* unit = Unit::FromEntity(owner); unit && unit->FindOwnerBuilding()) return true;
    const Behaviour* behaviour = Behaviour::Find(owner);
    return !behaviour || behaviour->GetPartyId() == -1;
}

TaskStatus ProtectEntityTask::Update() {
    const TaskStatus result = Step();
    SetStatus(result);
    return result;
}

// The first half handles a sub-task that is still working, the second picks the next one. The
// target test precedes both, because the code below reads the target's class and position without
// checking for null.
TaskStatus ProtectEntityTask::Step() {
    xEntity::eEntity* target = m_target.Get();
    if (IsGoneOrDead(target)) return TASK_DONE;
    const bool unitTarget = EntityClasses::IsUnit(target);
    // This pointer is kept past ResetCurrentTask, because the choice at the end depends on which
    // sub-task has just finished.
    Task* current = GetCurrentTask();
    if (current && current->Update() == TASK_WORKING) {
        bool switched = false;
        // Healing and buffing run to their end. Any other sub-task, a zone attack included, gives
        // way to a heal first and a buff second; a new zone attack is tried only if none is
        // running. Theft is absent here and starts only between sub-tasks.
        if (current != &m_heal && current != &m_buff) switched = TryHeal() || TryBuff() || (current != &m_zone && TryAttackInZone());
        // After a switch, current still points to the old sub-task, so without the flag a wait
        // just replaced by a heal would be replaced again by a pursuit.
        if (!switched && unitTarget && current == &m_waiting) FollowIfFar(target);
        return TASK_WORKING;
    }
    // The sub-task ended (or a loaded protector has none): the next one.
    ResetCurrentTask();
    // Checked only between sub-tasks, so a protector that loses its building still finishes what
    // it is doing.
    if (!StillProtecting()) return TASK_FAILED;
    // The order is the priority, and the first that finds something to do wins.
    if (TryTheft() || TryHeal() || TryBuff() || TryAttackInZone()) return TASK_WORKING;
    if (unitTarget) {
        if (!FollowIfFar(target)) Wait();
    } else if (current == &m_walk) {
        Wait();
    } else {
        Stroll(target);
    }
    return TASK_WORKING;
}

bool ProtectEntityTask::IsInterruptible() const {
    const Task* current = GetCurrentTask();
    return !current || current->IsInterruptible();
}

void ProtectEntityTask::OnNotify(xEntity::eNotify& notify) {
    // A sub-task that is current but not active hears nothing.
    if (Task* current = GetCurrentTask(); current && current->IsActive()) NotifyCurrentTask(notify);
}

void ProtectEntityTask::Reset() {
    m_dir = 1;
    m_angle = 0.0f;
    m_target = nullptr;
    m_delta = Vec2();
    // The radii go back to -1, so the task does not validate again until it is given new ones.
    m_params.SetDefaults();
}

void ProtectEntityTask::OnInit() {
    // All eight are prepared, not just the current one, because the Try methods ask idle sub-tasks
    // for proposals.
    for (Task* task : std::initializer_list<Task*>{&m_walk, &m_waiting, &m_pursuit, &m_theft, &m_buff, &m_heal, &m_attack, &m_zone})
        task->Init(GetOwner(), GetPurchaser(), GetTargetManager());
}

bool ProtectEntityTask::ReactToAttack(xEntity::eEntity* attacker) {
    return FightUnlessHandled(*this, m_attack, attacker);
}

// The starting angle is a whole degree below 360 and must be drawn before the first stroll, which
// turns on from it. Enemies in the zone come first; healing, buffing and theft wait for Step.
// Without a target nothing is started and the first Step ends the task as done.
void ProtectEntityTask::OnStart() {
    m_angle = static_cast<float>(xRnd::randomizer->Rand(360u)) * kProtectDegree;
    if (TryAttackInZone()) return;
    xEntity::eEntity* target = m_target.Get();
    if (!target) return;
    if (!EntityClasses::IsUnit(target))
        Stroll(target);
    else if (!FollowIfFar(target))
        Wait();
}

void ProtectEntityTask::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    SaveBase(writer);
    // These keys have to match the list in Load, or a saved sub-task would not find its way back.
    SaveSubTask(writer, {{"walk_task", &m_walk},
                         {"waiting_task", &m_waiting},
                         {"pursue_task", &m_pursuit},
                         {"theft_task", &m_theft},
                         {"buff_entity_task", &m_buff},
                         {"heal_entity_task", &m_heal},
                         {"attack_entity_task", &m_attack},
                         {"attack_entity_in_zone_task", &m_zone}});
    if (const xEntity::eEntity* target = m_target.Get()) Utility::StoreEntityId(writer, "target", target);
    writer["dir"] << m_dir << endl;
    writer["angle"] << m_angle << endl;
    writer.begb("params");
    m_params.Save(writer);
    writer.endbl();
    // Left out while still undrawn, so that a loaded protector draws its offset at its first
    // pursuit.
    if (m_delta.x != 0.0f || m_delta.y != 0.0f) writer["delta"] << m_delta.x << m_delta.y << endl;
}

void ProtectEntityTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadBaseKey(reader, key) || LoadSubTaskKey(reader, key,
                                                       {{"walk_task", &m_walk},
                                                        {"waiting_task", &m_waiting},
                                                        {"pursue_task", &m_pursuit},
                                                        {"theft_task", &m_theft},
                                                        {"buff_entity_task", &m_buff},
                                                        {"heal_entity_task", &m_heal},
                                                        {"attack_entity_task", &m_attack},
                                                        {"attack_entity_in_zone_task", &m_zone}}))
            return;
        if (key == "target") {
            // An unresolved link only gives a warning, and the remaining keys are still read.
            if (!Utility::ReadEntityLink(reader, m_target)) xDebug::Warning(1, kProtectEntitySource, __LINE__, "Target entity not found!");
        } else if (key == "dir") {
            m_dir = Utility::ReadIntInRange(reader, "dir", 0, 1);
        } else if (key == "angle") {
            m_angle = Utility::ReadFiniteFloat(reader, "angle");
        } else if (key == "params") {
            m_params.Load(reader);
        } else if (key == "delta") {
            m_delta = Utility::ReadFinitePoint2(reader, "delta");
        } else {
            item.consumed = 0;  // "info", "timer" and "pursuedistance" of older saves
        }
    });
}

}  // namespace Game::AI
