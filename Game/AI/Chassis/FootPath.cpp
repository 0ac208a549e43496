/*
 * Carries one move or turn of a walking unit forward by one quant per Update. The goal says what
 * was asked for, the action what is under way and the anim phase how far it has got; RotateUpdate
 * and MoveUpdate compare the three to start, wait, step or finish. For a move, FindPath fills the
 * found path, StartMove turns it into a trajectory with a controller on it, and MoveStep advances
 * that controller and places the entity. A blocked step asks for a replan, which sends the next
 * quant through the same chain again. After loading, LoadItem, FinishLoad and PostLoad have to run
 * in that order before the path is updated.
 */
#include "Game/AI/Chassis/FootPath.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Game/AI/Chassis/FootAnimFoot.h"
#include "Game/AI/Chassis/PathPlanning.h"
#include "Game/AI/Chassis/PathTunables.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Debug.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Entity.h"
#include "engine/io/DiskName.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/pather/CurveBuilder.h"
#include "engine/pather/Profile.h"
#include "engine/scene/Land.h"

namespace Game::AI {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float DEG = PI / 180.0f;
constexpr float ONE_DEGREE = 0.0174533f;
constexpr const char* FOOT_PATH_SOURCE = "ai/chassis/footPath";

// A name's place in these tables is the number held in the action, goal and anim fields, so the
// order must match the enums. Saves hold the names, so a renamed entry is no longer recognised in
// an older save.
constexpr const char* ACTION_NAMES[] = {"STOP", "ROTATE", "MOVE", "NONE"};
constexpr const char* ANIM_NAMES[] = {"NONE", "BEGINING", "WORK", "ENDING"};

// One correction is enough because callers pass the difference of two atan2 results, which stays
// within two half turns either way. Facing 170 degrees and wanting -170 gives -340, which becomes
// a turn of +20 instead of nearly a full circle.
float Wrap(float angle) {
    if (angle > PI) angle -= 2.0f * PI;
    if (angle < -PI) angle += 2.0f * PI;
    return angle;
}

Vec2 Rotated(const Vec2& v, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

template <size_t N>
int IndexOf(const char* const (&names)[N], const string& name) {
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace

// Takes the step as a chord of the turning circle: chord = 2 * radius * sin(half the angle), and
// dividing degrees by 360 instead of 180 gives that half in radians. A step of 1 at 60 degrees
// gives 1 / (2 * 0.5) = 1, and a quarter radius of 0.25. The turn rate must not be zero, and the
// radii go stale if either input changes without a new call.
void MotionParameters::UpdateRadii() {
    turnRadius = stepLength / (2.0f * std::sin(angleSpeed * PI / 360.0f));
    quarterRadius = turnRadius * 0.25f;
}

// The index order is a contract with callers of the mover's GetSpeed; the first three match its
// speed modes. An index outside 0..7 reads as zero.
float MotionParameters::At(int index) const {
    switch (index) {
        case 0: case 1: case 2: return speeds[index];
        case 3: return angleSpeed;
        case 4: return quarterRadius;
        case 5: return turnRadius;
        case 6: return stepLength;
        case 7: return currentSpeed;
        default: return 0.0f;
    }
}

const char* FootPath::ActionName(int value) { return value >= 0 && value <= 3 ? ACTION_NAMES[value] : ""; }
const char* FootPath::AnimName(int value) { return value >= 0 && value <= 3 ? ANIM_NAMES[value] : ""; }

// These are hints to the processor's cache and change no state, so the call may be left out or
// made at any time without altering a walk.
void FootPath::AskAhead() const {
    __builtin_prefetch(m_found.Points().data());
    __builtin_prefetch(m_locomotion.Tasks().data());
    if (const PathObstacleCheck* check = m_check.get()) {
        __builtin_prefetch(check);
        // The middle of the found path's table, where its search starts.
        __builtin_prefetch(&check->FoundEntry(check->FoundCount() / 2));
    }
}

FootPath::FootPath(uint32_t handle, string profile) : m_handle(handle), m_profile(std::move(profile)) { ResetPath(); }

const xPather::eProfile* FootPath::Profile() const { return m_profile.empty() ? nullptr : xPather::Profile(m_profile); }

// The controller is detached as well as the tasks cleared, so it does not go on following a
// trajectory that has been emptied. State, goal and action are left alone; callers settle those
// themselves.
void FootPath::ResetPath() {
    m_found.Clear();
    m_locomotion.ClearTasks();
    m_controller.Init(nullptr);
    m_offset = Vec2::ZERO;
}

// Clears the whole outcome group before setting the new bit, so a waiting caller does not see an
// old result beside the new one. Bits outside the group survive.
void FootPath::SetOutcome(uint32_t bit) { m_state = (m_state & ~OUTCOME) | bit; }

void FootPath::Stop(FootAnimFoot& anim) {
    anim.ScheduleIdle();
    SetOutcome(STOPPED);
    m_goal = m_action = m_anim = m_stuck = 0;
}

// Unlike Stop, this leaves the animation alone: callers that had it moving schedule the idle
// first, while a turn that was never needed has nothing to calm down.
void FootPath::Finish() {
    SetOutcome(DONE);
    m_goal = m_action = m_anim = m_stuck = 0;
}

void FootPath::Update(xEntity::eEntity* entity, FootAnimFoot& anim, const MotionParameters& parameters) {
    if (!entity) return;
    const int limit = PathStruckCount().Get();
    // A goal of STOP with an action still running is a request to halt. The second test gives up
    // after too many blocked steps in a row: with a limit of 3, the third block is still followed
    // by a return from that quant, and the next one stops. A limit of zero or less turns this off.
    if ((m_action != STOP && m_goal == STOP) || (limit > 0 && m_stuck >= limit)) {
        Stop(anim);
        return;
    }
    if (!RotateUpdate(entity, anim, parameters)) MoveUpdate(entity, anim, parameters);
}

// Returns true whenever the goal is a turn, even if nothing was left to do, so that MoveUpdate is
// not tried in the same quant. The first quant only asks for the moving animation; turning waits
// until it is synchronised and ends within one degree of the target.
bool FootPath::RotateUpdate(xEntity::eEntity* entity, FootAnimFoot& anim, const MotionParameters& parameters) {
    if (m_goal != ROTATE) return false;
    float turn = 0.0f;
    const bool needsTurn = TurnAngle(entity, true, turn);
    if (m_anim == ANIM_NONE) {
        if (needsTurn && m_action == STOP) {
            m_anim = WORK;
            m_stuck = 0;
            m_action = ROTATE;
            SetOutcome(WORKING);
            anim.RequestMove();
        } else {
            Finish();
        }
        return true;
    }
    if (!anim.IsSynced()) {
        anim.RequestMove();
    } else if (needsTurn) {
        TurnStep(entity, true, parameters);
    } else {
        anim.ScheduleIdle();
        Finish();
        m_anim = ANIM_NONE;
    }
    return true;
}

bool FootPath::MoveUpdate(xEntity::eEntity* entity, FootAnimFoot& anim, const MotionParameters& parameters) {
    if (m_goal != MOVE) return false;
    // Both values are kept because the calls below overwrite them: StartOrFinish zeroes the phase
    // and FindPath can raise the replan flag. They tell afterwards whether a replan ended a walk
    // whose animation was already running and so needs an idle.
    const int before = m_anim;
    const bool replan = m_replan;
    if (replan) FindPath(entity, anim);
    if (m_action == STOP || m_replan) {
        StartOrFinish(entity, parameters);
        if (replan && m_goal == STOP && before != ANIM_NONE) anim.ScheduleIdle();
    }
    // Must be cleared before MoveWork, since a blocked step in there raises it again for the next
    // quant.
    m_replan = false;
    if (m_goal == MOVE) MoveWork(entity, anim, parameters);
    return true;
}

// On success goal and action stay as they are, and MoveWork sets the action. A path no longer than
// 0.1 counts as arrival and ends as DONE; one that StartMove refuses ends as STOPPED.
void FootPath::StartOrFinish(xEntity::eEntity* entity, const MotionParameters& parameters) {
    if (m_found.IsValid() && m_found.Length() > 0.1f) {
        if (StartMove(entity, parameters)) return;
        ResetPath();
        SetOutcome(STOPPED);
    } else {
        ResetPath();
        SetOutcome(DONE);
    }
    m_goal = m_action = m_anim = m_stuck = 0;
}

bool FootPath::StartMove(xEntity::eEntity* entity, const MotionParameters& parameters) {
    m_offset = Vec2::ZERO;
    m_check->Clear();
    const Vec2 position = entity->Position().XY();
    // The limit is on the squared distance, so the unit may stand about 0.316 from the path's
    // start: 0.3 away gives 0.09 and passes, 0.4 gives 0.16 and is refused.
    if ((position - m_found.Start().XY()).SqrLength() >= 0.1f) return false;
    std::vector<Vec2> waypoints;
    waypoints.reserve(static_cast<size_t>(m_found.Count()));
    // Read from the back, so that the waypoints run from the unit towards the goal; the code below
    // takes the second one as the next point to walk to.
    for (int i = m_found.Count() - 1; i >= 0; --i) waypoints.push_back(m_found.Point(i).XY());
    if (PathModeValue() != PATH_CURVES) {
        m_locomotion.ClearTasks();
        for (size_t i = 0; i + 1 < waypoints.size(); ++i)
            m_locomotion.InsertLine(static_cast<int>(i), waypoints[i], waypoints[i + 1]);
    } else {
        const Vec2 facing = entity->Direction();
        bool directionAtStart = false;
        // The curve is made to leave along the present facing only if the next point lies within
        // the allowed angle. After a blocked step this is skipped.
        if (m_stuck == 0 && waypoints.size() >= 2) {
            Vec2 toSecond = waypoints[1] - position;
            toSecond = toSecond.SqrLength() > 1e-5f ? toSecond.Normalized() : Vec2::I;
            // Rounding can push the dot product of two unit vectors just past 1, where acos has no
            // value; the clamp prevents that.
            const float angle = std::acos(std::clamp(facing.Dot(toSecond), -1.0f, 1.0f));
            directionAtStart = angle < PathMaxAngle().Get() * DEG;
        }
        xPather::xTrajectory::eCurveBuilder builder(waypoints, parameters.quarterRadius, parameters.turnRadius);
        if (directionAtStart) builder.DirectionAtStart(facing);
        // The builder's clean-up drops every rotor: run after the build it would leave one straight
        // line from start to goal, through whatever the found path went round.
        builder.CleanRotors();
        builder.BuildRotors();
        builder.CheckPassability(m_found.Handle());
        m_locomotion.ClearTasks();
        m_locomotion.Create(builder);
    }
    bool started = false;
    if (!m_locomotion.Tasks().empty()) {
        // The trajectory is built before the controller is attached, and the length is read last.
        // The obstacle check is built only for a walk that really starts, as it needs both the
        // found path and the finished trajectory.
        m_locomotion.Build();
        m_controller.Init(&m_locomotion);
        started = m_controller.TotalLength() > 0.1f;
    }
    if (started) m_check->Build(m_found, m_locomotion);
    return started;
}

void FootPath::MoveWork(xEntity::eEntity* entity, FootAnimFoot& anim, const MotionParameters& parameters) {
    const float quantTurn = parameters.angleSpeed * eQuantImpl::delta * DEG;
    // Has to start at zero: away from corners and stops TurnAngle returns without writing it, and
    // zero then means no turn is needed.
    float turn = 0.0f;
    TurnAngle(entity, false, turn);
    const bool needsTurn = std::fabs(turn) > quantTurn;
    if (m_anim == ANIM_NONE) {
        m_action = MOVE;
        m_anim = WORK;
        SetOutcome(WORKING);
        m_stuck = 0;
        // A walk that starts again while the machine still moves would never ask for the move
        // and so never call off the idle of the stop before it.
        anim.RequestMove();
        return;
    }
    if (!anim.IsSynced()) {
        anim.RequestMove();
        return;
    }
    bool going = false;
    bool near = false;
    // Between corners the unit steps without a separate turn. At a corner, stop or end it first
    // turns on the spot until the rest fits into one quant: with 9 degrees per quant, 25 falls to
    // 16 and then 7, which ends the phase, and the following step takes up the last 7 by facing
    // along the tangent.
    const bool between = !m_controller.IsCorner() && !m_controller.IsStop() && !m_controller.IsEnd();
    if (between || !needsTurn) {
        MoveStep(entity, parameters);
        going = !m_controller.IsCorner() && !m_controller.IsStop() && !m_controller.IsEnd();
        // With an attack distance above 0.1, coming within it of the destination ends the walk
        // early.
        near = m_distance > 0.1f && (entity->Position().XY() - m_destination).SqrLength() < m_distance * m_distance;
    } else {
        TurnStep(entity, false, parameters);
        float rest = 0.0f;
        TurnAngle(entity, false, rest);
        going = std::fabs(rest) > quantTurn;
    }
    if (going && !near) return;
    if (m_controller.IsEnd() || near) {
        anim.ScheduleIdle();
        Finish();
    }
    // At a corner only the phase is reset. The action stays MOVE, so the next quant asks for the
    // animation again without rebuilding the trajectory from its start.
    m_anim = ANIM_NONE;
}

void FootPath::MoveStep(xEntity::eEntity* entity, const MotionParameters& parameters) {
    const xPather::eProfile* profile = Profile();
    if (m_controller.TaskIndex() == 0 && m_controller.TaskParameter() == 0.0f)
        m_check->CheckAt(0, 0.0f, m_found, m_locomotion, profile);
    const float s = parameters.currentSpeed;
    const Vec3 normal = xScene::LandNormal(entity->Position());
    const Vec3& side = entity->Matrix().rot.row[1];
    // Shortens the step on a slope. On level ground the normal has no x or y part, c is 0 and the
    // full speed counts; at speed 2 with a bracket of 0.6, c is 1.2 and sqrt(4 - 1.44) leaves 1.6.
    // The root loses the sign, so a negative speed gets it back below.
    const float c = s * (normal.y * side.x - side.y * normal.x);
    const float across = std::sqrt(std::max(s * s - c * c, 0.0f));
    const float step = (s < 0.0f ? -across : across) * eQuantImpl::delta;
    m_controller.MoveToEnd(step);
    const Vec2 tangent = m_controller.GetTangent();
    const Vec2 facing = entity->Direction();
    const float angle = Wrap(std::atan2(tangent.y, tangent.x) - std::atan2(facing.y, facing.x));
    const Vec2 turned = Rotated(facing, angle);
    const Vec3 direction(turned, 0.0f);
    const Vec3 oldPosition = entity->Position();
    // The offset is added to each point of the trajectory, so a sideways shift lasts until
    // ResetPath or StartMove zeroes it.
    const Vec3 newPosition(m_controller.GetPosition() + m_offset, 0.0f);
    const int mode = PathModeValue();
    // Tested after the controller has advanced, so it judges the place about to be entered. When
    // blocked, the entity is not placed, and the controller's advance is dropped by the replan in
    // the next quant.
    if (mode != PATH_DIRECT && PathUseObstaclesCheck().Get() && !m_check->IsBlocked() &&
        m_check->CheckAt(m_controller.TaskIndex(), m_controller.TaskParameter(), m_found, m_locomotion, profile)) {
        ++m_stuck;
        m_replan = true;
        return;
    }
    entity->SetPlacement(&newPosition, &direction);
    if (mode != PATH_DIRECT) Avoid(entity, profile, oldPosition, newPosition, m_offset);
    // A completed step clears the count, so the limit in Update applies to blocks in succession.
    m_stuck = 0;
}

// Gives the signed turn from the facing to the wanted direction, positive the way Rotated turns,
// and returns whether it exceeds one degree. A look-at point on the unit itself falls back to a
// fixed axis, as a zero vector has no direction.
bool FootPath::TurnAngle(const xEntity::eEntity* entity, bool towardLookAt, float& angle) const {
    Vec2 wanted;
    if (towardLookAt) {
        wanted = m_lookAt - entity->Position().XY();
        wanted = wanted.SqrLength() < 1e-5f ? Vec2::I : wanted.Normalized();
    } else {
        if (!m_controller.IsValid() || !(m_controller.IsCorner() || m_controller.IsStop())) return false;
        wanted = NextDirection();
    }
    const Vec2 facing = entity->Direction();
    angle = Wrap(std::atan2(wanted.y, wanted.x) - std::atan2(facing.y, facing.x));
    return std::fabs(angle) > ONE_DEGREE;
}

void FootPath::TurnStep(xEntity::eEntity* entity, bool towardLookAt, const MotionParameters& parameters) {
    float angle = 0.0f;
    TurnAngle(entity, towardLookAt, angle);
    const float most = parameters.angleSpeed * eQuantImpl::delta * DEG;
    // Limits the turn to one quant's share in either direction, yet lets a smaller rest through
    // whole, so the unit does not swing past its target.
    angle = std::clamp(angle, -most, most);
    const Vec3 direction(Rotated(entity->Direction(), angle), 0.0f);
    const Vec3 position = entity->Position();
    entity->SetPlacement(&position, &direction);
}

// At a corner the current tangent still belongs to the stretch just walked, so the start of the
// next task is what the unit must face. With three tasks, task 1 looks to task 2, while task 2 has
// no successor and uses its own tangent, as do the very start and the end.
Vec2 FootPath::NextDirection() const {
    const int task = m_controller.TaskIndex();
    const int count = static_cast<int>(m_locomotion.Tasks().size());
    if ((task == 0 && m_controller.TaskParameter() == 0.0f) || m_controller.IsEnd() || task >= count - 1)
        return m_controller.GetTangent();
    return m_locomotion.Tasks()[static_cast<size_t>(task + 1)].Tangent(0.0f);
}

// The old path is dropped first, so a failed search leaves nothing to follow. Outside a running
// move only the result bits are recorded; during one, success raises the replan flag so that
// MoveUpdate builds a new trajectory.
void FootPath::FindPath(xEntity::eEntity* entity, FootAnimFoot& anim) {
    ResetPath();
    if (!entity) return;
    PlanPath(m_distance, m_found, entity->Position(), Profile(), m_stuck, m_destination, m_flags);
    m_state |= m_found.IsValid() ? PATH_FOUND : PATH_NOT_FOUND;
    if (m_action != MOVE) return;
    if (m_state & PATH_FOUND) m_replan = true;
    else if (m_state & PATH_NOT_FOUND) Stop(anim);
}

// Works once per load; without an entity it leaves the path unloaded, so a later call can still do
// it.
void FootPath::PostLoad(xEntity::eEntity* entity, FootAnimFoot& anim) {
    if (m_loaded || !entity) return;
    // A saved walk came back whole: nothing is searched or started again.
    if (m_hasCourse) {
        m_loaded = true;
        return;
    }
    if (m_state & PATH_FOUND) FindPath(entity, anim);
    if ((m_state & WORKING) && (m_goal == ROTATE || m_goal == MOVE)) {
        // Makes the goal look freshly given. RotateUpdate starts only from a stopped action with
        // no phase and would otherwise report the turn as finished; MoveUpdate needs the stopped
        // action to build its trajectory.
        m_action = STOP;
        m_anim = ANIM_NONE;
    }
    m_loaded = true;
}

void FootPath::Save(xIo::xSdl::eWriter& writer) const {
    using Block = xIo::xSdl::eWriter::eBlock;
    { Block b(writer, "handle"); b << m_handle; }
    { Block b(writer, "flag"); b << m_flags; }
    { Block b(writer, "state"); b << m_state; }
    // A distance of -1 or less is not written, and loading then leaves the field as it was.
    if (m_distance > -1.0f) { Block b(writer, "distance"); b << m_distance; }
    { Block b(writer, "destination"); b << m_destination.x << m_destination.y; }
    { Block b(writer, "lookat"); b << m_lookAt.x << m_lookAt.y; }
    { Block b(writer, "action"); b << string(ActionName(m_action)); }
    { Block b(writer, "goal"); b << string(ActionName(m_goal)); }
    { Block b(writer, "anim"); b << string(AnimName(m_anim)); }
    SaveCourse(writer);
}

// Returns false for a key it does not handle, which includes the saved handle. An unknown action,
// goal or anim name still counts as handled: it is warned about and the field keeps its value.
bool FootPath::LoadItem(const string& key, xIo::xSdl::eReader& reader) {
    auto readName = [&](const char* what, int& field, bool anim) {
        const string name = reader.GetString();
        const int value = anim ? IndexOf(ANIM_NAMES, name) : IndexOf(ACTION_NAMES, name);
        if (value < 0) {
            xDebug::Warning(
                0, FOOT_PATH_SOURCE, __LINE__,
                xIo::xRepository::DiskName(reader.ResourceName()) + ": footpath " + what + " \"" + name + "\" is no known name");
            return;
        }
        field = value;
    };
    if (key == "flag") reader >> m_flags;
    else if (key == "state") reader >> m_state;
    else if (key == "distance") m_distance = reader.ReadDistance("distance");
    else if (key == "destination") m_destination = Utility::ReadFinitePoint2(reader, "destination");
    else if (key == "lookat") m_lookAt = Utility::ReadFinitePoint2(reader, "lookat");
    else if (key == "action") readName("action", m_action, false);
    else if (key == "goal") readName("goal", m_goal, false);
    else if (key == "anim") readName("anim", m_anim, true);
    else if (key == "course") LoadCourse(reader);
    else return false;
    return true;
}

// A goal of NONE would be taken up by neither RotateUpdate nor MoveUpdate, so it becomes STOP.
// Clearing the loaded flag is what lets PostLoad do its work.
void FootPath::FinishLoad() {
    // A phase saved mid-way restarts as running work; the machine itself never runs NONE.
    if (m_anim == BEGINING || m_anim == ENDING) m_anim = WORK;
    if (m_action == NONE) m_action = STOP;
    if (m_goal == NONE) m_goal = STOP;
    m_loaded = false;
}

}  // namespace Game::AI
