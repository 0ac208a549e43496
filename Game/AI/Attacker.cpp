/*
 * Turns a target and an alignment into started unit actions, judging the situation anew on each
 * quant. SetTarget and Activate arm it; the quant notification then runs Update, a ladder of
 * checks in which the first that fails sets the status and returns, and the last step starts the
 * best action. A task reads that status and asks GetAttackInfo or GetAttackPosition where to walk
 * or turn. A building's attack point is taken by SetTarget or, once stale, by GetAttackPosition,
 * and goes back in Deactivate, which needs the target still set to find the building.
 */
#include "Game/AI/Attacker.h"

#include <algorithm>
#include <cmath>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/BestScoredAction.h"
#include "Game/AI/ExtenderLookups.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/ForcePoints.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/Actions/AttackerAim.h"
#include "Game/Units/DistanceRules.h"
#include "Game/Units/StatBlock.h"
#include "Game/Units/Unit.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

constexpr const char* ATTACKER_SOURCE = "ai/Attacker";
const eTag kAttackerChestBone("chest_fx_point");

// Both tests are needed: the manager may name a current action and still be IDLE, and that does
// not count as running.
bool ActionRuns(const UnitActions::ActionManager& actions) {
    return actions.GetCurrent() != -1 && actions.GetState() != UnitActions::ActionManager::IDLE;
}

// The best action of the alignment by the score the judge gives (CanStartAction or
// CheckActionTarget).
template <class Score>
int BestActionOf(const UnitActions::ActionManager& actions, int alignment, Score score) {
    // The alignment is tested before the judge is called, so actions of another kind are never
    // scored. For the rest the judge speaks through the score it writes; the lambda itself accepts
    // them all.
    return BestScoredAction(static_cast<int>(actions.GetActions().size()), [&](int index, float& value) {
        if (actions.GetActions()[static_cast<std::size_t>(index)].GetAlignment() != alignment) return false;
        score(index, value);
        return true;
    });
}

// The index is not checked, so it must come from a running action or a choice other than -1. An
// action without static data counts as melee and gets the melee distances and angle.
bool ActionIsRanged(const UnitActions::ActionManager& actions, int index) {
    const UnitActions::UnitAction& action = actions.GetActions()[static_cast<std::size_t>(index)];
    const UnitActions::ActionStaticData* data = action.GetStaticData();
    return data && data->ranged;
}

void AimAndActivate(Attacker& attacker, xEntity::eEntity* target, int alignment) {
    attacker.SetTarget(target, alignment);
    attacker.Activate();
}

}  // namespace

Attacker* Attacker::FromEntity(const xEntity::eEntity* entity) { return FindExtender<Attacker>(entity); }

// The action manager's editor page aims the attacker through AttackerAim.h, installed with the
// first attacker.
Attacker::Attacker() {
    // The comma expression calls the installer and leaves true as the static's value; a
    // function-local static is initialised once, so later attackers skip the call.
    static const bool installed = (InstallAttackerAim({&Attacker::FromEntity, &AimAndActivate}), true);
    (void)installed;
}

Attacker::~Attacker() = default;

// Other bits survive: clearing LOCK_MOVING from 3 leaves 2, so a tower with an unbuilt base stays
// locked when its moving flag goes.
void Attacker::SetLockBits(unsigned bits, bool on) { m_lockState = on ? (m_lockState | bits) : (m_lockState & ~bits); }

// Without an owner there is nothing to switch; m_active keeps the wish, and the attach
// notifications apply it later.
void Attacker::EnableQuant(bool enable) {
    if (Owner()) NotifyEnable(xEntity::NC_Quant::ID, enable);
}

// Neither the status nor the active flag changes here. The upgrade level is stored with the point
// index because an index only means something at the level it was taken at.
void Attacker::SetTarget(xEntity::eEntity* target, int alignment) {
    m_target = target;
    m_alignment = alignment;
    if (Building* building = Building::FromEntity(target)) {
        const auto [level, index] = building->FindAttackPoint(Owner());
        m_pointLevel = level;
        m_pointIndex = index;
    }
}

void Attacker::Activate() {
    // Set at once, so a task that reads the status before the first quant does not act on the
    // result of an earlier attack.
    m_status = Attacking;
    m_active = true;
    EnableQuant(true);
    SetLockBits(LOCK_MOVING, false);
}

void Attacker::Deactivate() {
    if (UnitActions::ActionManager* actions = GetActionManager(Owner()); actions && ActionRuns(*actions))
        actions->CancelCurrentAction();
    // Must come before the target is dropped and the indices are reset, since both are needed to
    // name the point being returned.
    if (Building* building = Building::FromEntity(m_target.Get())) building->ReleaseAttackPoint(m_pointLevel, m_pointIndex);
    m_target = nullptr;
    m_pointLevel = -1;
    m_pointIndex = -1;
    m_active = false;
    EnableQuant(false);
    SetLockBits(LOCK_MOVING, false);
}

// For example, a point taken at level 1 is stale once the building is at level 2, and index 3 is
// stale when only three points (0 to 2) exist. With no points at all, any index is stale.
bool Attacker::IsPointStale(const Building& building) const {
    return m_pointLevel != building.GetCurrentUpgrade() || m_pointIndex < 0 ||
           m_pointIndex >= building.GetForcePoints().Count();
}

int Attacker::ChooseAction(const xEntity::eEntity* target, UnitActions::ActionManager& actions) const {
    return BestActionOf(actions, m_alignment,
                        [&](int index, float& score) { actions.CanStartAction(index, target, score); });
}

// Takes the alignment as a parameter instead of reading m_alignment, and changes nothing, so it
// can be asked about a target the attacker has not been given.
int Attacker::FindAttackAction(const xEntity::eEntity* target, int alignment) const {
    const UnitActions::ActionManager* actions = UnitActions::ActionManager::FromEntity(Owner());
    if (!actions) return -1;
    return BestActionOf(*actions, alignment,
                        [&](int index, float& score) { actions->CheckActionTarget(index, target, score); });
}

bool Attacker::GetAttackPosition(Vec3& point, bool randomPoint) {
    xEntity::eEntity* target = m_target.Get();
    if (!target) return false;
    if (Building* building = Building::FromEntity(target)) {
        const ForcePoints& points = building->GetForcePoints();
        if (IsPointStale(*building)) {
            if (randomPoint) {
                // A drawn point that the attacker does not hold: a missile never takes a new one.
                point = building->GetRandomAttackPointPosition(static_cast<int>(xRnd::randomizer->Next()));
                return true;
            }
            // This makes the call more than a query: it replaces the held point. Update only
            // reports a stale point as InvalidTarget; the next GetAttackInfo arrives here and
            // takes a new one, after which Update can go on.
            const auto [level, index] = building->FindAttackPoint(Owner());
            m_pointLevel = level;
            m_pointIndex = index;
        }
        // A building without attack points is aimed at itself.
        point = m_pointIndex >= 0 && m_pointIndex < points.Count() ? points.GetLogicPointPosition(m_pointIndex)
                                                                    : target->Position();
        return true;
    }
    // A missing bone falls back to the entity's own position, so a target without one can still be
    // aimed at.
    const xBone::eBone* chest = xBone::eBone::Find(target->Skeleton(), kAttackerChestBone);
    point = chest ? chest->WorldPosition() : target->Position();
    return true;
}

// Gives the distance to walk up to, while Update judges reach by the separate attack distances.
// The approach must end within that reach, or the unit would arrive and still be told OutOfReach.
float Attacker::ApproachDistance(bool ranged) const {
    return ranged ? AI::GetRangedApproachDistance(Owner(), m_target.Get()) : AI::GetMeleeApproachDistance(Owner(), m_target.Get());
}

Attacker::AttackInfo Attacker::GetAttackInfo() {
    AttackInfo info;
    Vec3 point;
    if (GetAttackPosition(point, false)) {
        info.x = point.x;
        info.y = point.y;
    }
    UnitActions::ActionManager* actions = GetActionManager(Owner());
    if (!actions) return info;
    // A running action decides the distance, even if another would score better now, so the unit
    // keeps the range of what it is doing.
    if (ActionRuns(*actions)) {
        info.distance = ApproachDistance(ActionIsRanged(*actions, actions->GetCurrent()));
    } else if (const int index = ChooseAction(m_target.Get(), *actions); index != -1) {
        info.distance = ApproachDistance(ActionIsRanged(*actions, index));
    }
    return info;
}

void Attacker::Update() {
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    // An entity without a death extender counts as alive.
    if (IsDead(owner)) {
        // Gives the dead unit's attack point back and cancels its action; the next quants find it
        // inactive.
        if (m_active) Deactivate();
        return;
    }
    // A lock leaves m_active set, so work resumes on the first quant after the bits are cleared,
    // without another Activate.
    if (!m_active || m_lockState != 0) {
        m_status = Nothing;
        return;
    }
    // A unit may fight without a mind of its own (a guard, a scripted shooter): only a behaviour it
    // has can lock it, and one it lacks is no fault.
    if (const AI::Behaviour* behaviour = FindExtender<AI::Behaviour>(owner); behaviour && behaviour->LockReasons() != 0) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Update attacker while locked behaviour <" << xEntity::Name(owner) << ", id "
                                                << owner->ActorId() << ">." << xConsole::endl;
        // Reported as busy although nothing is started, so the task is not told to move, turn or
        // give up.
        m_status = Attacking;
        return;
    }
    UnitActions::ActionManager* actions = GetActionManager(owner);
    // While an action runs, neither the target nor reach and angle are judged again, and no second
    // action is started over it.
    if (actions && ActionRuns(*actions)) {
        m_status = Attacking;
        return;
    }
    xEntity::eEntity* target = m_target.Get();
    if (!target) {
        m_status = InvalidTarget;
        return;
    }
    // A missing action manager also yields -1 and returns just below, which is why the later uses
    // of actions need no null check.
    const int action = actions ? ChooseAction(target, *actions) : -1;
    if (action == -1 || IsDead(target)) {
        m_status = Nothing;
        return;
    }
    // Applies to HELP alone: a buff may go to a target at full health, and a target without a
    // Health extender passes.
    if (m_alignment == HELP)
        if (const Health* health = FindExtender<Health>(target); health && health->GetValue() >= health->GetMax()) {
            m_status = Nothing;
            return;
        }
    if (const Unit* unit = Unit::FromEntity(target); unit && !unit->CanInteract()) {
        m_status = InvalidTarget;
        return;
    }
    if (const Building* building = Building::FromEntity(target); building && IsPointStale(*building)) {
        m_status = InvalidTarget;
        return;
    }
    const RPGModule* module = RPGModule::FromEntity(owner);
    if (!module) {
        m_status = Nothing;
        return;
    }
    // An action on oneself skips reach and angle, since there is no direction from a unit to
    // itself.
    if (owner->Id() != target->Id()) {
        const bool ranged = ActionIsRanged(*actions, action);
        Vec3 aim;
        // The stale check above has already returned for a building whose point is gone, so this
        // call reads the held point and takes no new one.
        GetAttackPosition(aim, false);
        // Only x and y count: a difference in height affects neither reach nor angle.
        float dx = aim.x - owner->Position().x;
        float dy = aim.y - owner->Position().y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        // With a reach of 5 and radii summing to 2, a distance of 7 leaves 5 and passes, while 7.5
        // leaves 5.5 and gives OutOfReach.
        const float reach = ranged ? AI::GetRangedAttackDistance(owner, target) : AI::GetMeleeAttackDistance(owner, target);
        // The radii stand on both sides: taken from the distance and contained in the reach.
        if (distance - AI::GetMoversRadiusSum(owner, target) > reach) {
            m_status = OutOfReach;
            return;
        }
        const float squared = dx * dx + dy * dy;
        // Closer than about 0.003 the direction is meaningless and the division could be by zero,
        // so the x axis stands in for it.
        if (squared > 1e-5f) {
            dx /= distance;
            dy /= distance;
        } else {
            dx = 1.0f;
            dy = 0.0f;
        }
        const Vec3& forward = owner->Forward();
        // Clamped on both sides: rounding must not make the arc cosine of a unit product a NaN.
        const float cosine = std::clamp(forward.x * dx + forward.y * dy, -1.0f, 1.0f);
        const StatSet& angles = module->Record().angle;
        // Radians, measured to one side of the facing. With a limit of 0.5, a cosine of 0.9 gives
        // 0.451 and passes, 0.87 gives 0.516 and is refused; an angle equal to the limit is
        // refused too.
        if (std::acos(cosine) >= (ranged ? angles.dstDe : angles.h2hDe)) {
            m_status = OutOfAngle;
            return;
        }
    }
    // The start can still be refused after all checks; the task then sees Nothing, and the next
    // quant tries again while the attacker stays active.
    m_status = actions->StartAction(action, target) ? Attacking : Nothing;
}

// --- extender ----------------------------------------------------------------------------------

void Attacker::DDA_Handle() {
    xEntity::eExtender::DDA_Handle();
    if (xDda::SublevelBegin("angle params")) xDda::SublevelEnd();
}

void Attacker::OnNotify(xEntity::eNotify& notify) {
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Quant::ID, 1);
            // Follows the request for the quant and sets it to match m_active, so an attacker
            // loaded or copied as active starts working once attached.
            EnableQuant(m_active);
            break;
        case xEntity::NC_AfterAttach::ID:
            EnableQuant(m_active);
            break;
        case xEntity::NC_Quant::ID:
            Update();
            break;
        default:
            break;
    }
    // Handled codes reach the base class as well, after the work above.
    xEntity::eExtender::OnNotify(notify);
}

void Attacker::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    using xIo::xSdl::endl;
    writer["status"] << m_status << endl;
    // An inactive attacker has no target or point worth keeping, so a reader of its record is left
    // with the defaults for those fields.
    if (m_active) {
        writer["alignment"] << m_alignment << endl;
        writer["point_level"] << m_pointLevel << endl;
        writer["point_index"] << m_pointIndex << endl;
        writer["is_active"] << m_active << endl;
        if (const xEntity::eEntity* target = m_target.Get()) Utility::StoreEntityId(writer, "targetentity", target);
    }
    // Stands outside the active block because lock bits can be set while the attacker is inactive.
    if (m_lockState != 0) writer["lockstate"] << static_cast<int>(m_lockState) << endl;
}

// Handles one block per call: the first key that matches takes it, and the fields fill up over
// successive calls in whatever order the blocks come.
void Attacker::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    xIo::xSdl::eReader& reader = it.reader;
    if (cursor.Accept("status")) {
        m_status = Utility::ReadIntInRange(reader, "status", Nothing, Attacking);
    } else if (cursor.Accept("targetentity")) {
        if (!Utility::ReadEntityLink(reader, m_target))
            xDebug::Warning(1, ATTACKER_SOURCE, __LINE__,
                            "Attacker::Load: Target entity not found. Are you sure that unit placed not in \"Map\" mode but in "
                            "\"Mission\" mode?");
    } else if (cursor.Accept("locked")) {
        // Touches the moving bit alone, whereas "lockstate" below replaces the whole set.
        SetLockBits(LOCK_MOVING, reader.GetBool());
    } else if (cursor.Accept("lockstate")) {
        m_lockState = static_cast<unsigned>(reader.GetInt());
    } else if (cursor.Accept("alignment")) {
        m_alignment = Utility::ReadIntInRange(reader, "alignment", HARM, BUFF);
    } else if (cursor.Accept("point_level")) {
        m_pointLevel = reader.GetInt();
    } else if (cursor.Accept("point_index")) {
        m_pointIndex = reader.GetInt();
    } else if (cursor.Accept("is_active") || cursor.Accept("active")) {
        m_active = reader.GetBool();
    } else {
        // Keys of older definitions, passed over with their blocks.
        for (const char* obsolete : {"has_active_action", "is_wait_for_animation_end", "angleparams", "distanceparams",
                                     "targetpoint", "buildingattackpoint", "targettype"})
            if (cursor.Accept(obsolete)) break;
    }
    // Waits for the last block because the active flag may stand anywhere in the record.
    if (it.Last()) EnableQuant(m_active);
    xEntity::eExtender::LoadIt(it);
}

void Attacker::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const Attacker* source = Utility::PrototypeAs<Attacker>(prototype);
    // Nothing to copy without an attacker prototype, or when the prototype is this object itself.
    if (!source || source == this) return;
    m_status = source->m_status;
    m_target = source->m_target.Get();
    m_lockState = source->m_lockState;
    m_pointLevel = source->m_pointLevel;
    m_pointIndex = source->m_pointIndex;
    // Copies the flag without switching the quant; the attach notifications do that once there is
    // an owner.
    m_active = source->m_active;
}

}  // namespace Game
