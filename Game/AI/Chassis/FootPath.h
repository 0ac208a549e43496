#pragma once
// The state of one path handle of the foot mover: where the unit is to go or look, the path found
// for it, the progress along the walked curves, and the small machine that starts, runs, finishes
// or abandons a rotation or a move. Callers poll the state word: DONE is success, PATH_NOT_FOUND
// or STOPPED failure, anything else still running.
#include <cstdint>
#include <memory>

#include "Game/AI/Chassis/PathObstacleCheck.h"
#include "engine/core/String.h"
#include "engine/geometry/Vec2.h"
#include "engine/pather/Locomotion.h"
#include "engine/pather/Path.h"

namespace xEntity {
class eEntity;
}
namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl
namespace xPather {
class eProfile;
}

namespace Game::AI {

class FootAnimFoot;

// The mover's eight motion parameters, in their saved order.
struct MotionParameters {
    float speeds[3] = {1.0f, 1.0f, 1.0f};  // WALK, RUN, SLOW
    float angleSpeed = 45.0f;              // degrees per second
    float quarterRadius = 0.0f;
    float turnRadius = 0.0f;
    float stepLength = 1.0f;
    float currentSpeed = 0.0f;
    // The two radii from the turn rate and the step.
    void UpdateRadii();
    float At(int index) const;
};

class FootPath {
public:
    enum Action : int { STOP = 0, ROTATE = 1, MOVE = 2, NONE = 3 };
    enum Anim : int { ANIM_NONE = 0, BEGINING = 1, WORK = 2, ENDING = 3 };
    enum State : uint32_t { PATH_FOUND = 2, PATH_NOT_FOUND = 4, WORKING = 8, DONE = 16, STOPPED = 32 };
    static constexpr uint32_t EXACT = 1;
    static constexpr uint32_t OUTCOME = WORKING | DONE | STOPPED;

    FootPath(uint32_t handle, string profile);

    void Update(xEntity::eEntity* entity, FootAnimFoot& anim, const MotionParameters& parameters);
    void FindPath(xEntity::eEntity* entity, FootAnimFoot& anim);
    void PostLoad(xEntity::eEntity* entity, FootAnimFoot& anim);
    void Save(xIo::xSdl::eWriter& writer) const;
    // One item of a "footpath" block after its "handle" (false for an unknown key); an unknown
    // action or phase name is reported naming the file and leaves the field as it was.
    bool LoadItem(const string& key, xIo::xSdl::eReader& reader);
    // After the block: marks the path as waiting for its fix-up on spawn.
    void FinishLoad();
    // The walk under way, saved after "anim" as the block "course" (FootPathCourse.cpp): the found
    // path, the walked curves, the controller on them, the steering offset, the stuck count, the
    // re-plan and obstacle marks. A path loaded with it walks on as the saved one would have; one
    // from an older save, without it, gets the fix-up of PostLoad.
    void SaveCourse(xIo::xSdl::eWriter& writer) const;
    void LoadCourse(xIo::xSdl::eReader& reader);
    bool HasCourse() const { return m_hasCourse; }

    uint32_t Handle() const { return m_handle; }
    uint32_t Flags() const { return m_flags; }
    void SetFlags(uint32_t flags) { m_flags = flags; }
    uint32_t State() const { return m_state; }
    const Vec2& Destination() const { return m_destination; }
    void SetDestination(const Vec2& point) { m_destination = point; }
    const Vec2& LookAt() const { return m_lookAt; }
    void SetLookAt(const Vec2& point) { m_lookAt = point; }
    float AttackDistance() const { return m_distance; }
    void SetAttackDistance(float distance) { m_distance = distance; }
    void SetGoal(int goal) { m_goal = goal; }
    int Goal() const { return m_goal; }
    int GetAction() const { return m_action; }
    int GetAnim() const { return m_anim; }
    int StuckCount() const { return m_stuck; }
    void SetStuckCount(int count) { m_stuck = count; }
    bool IsLoaded() const { return m_loaded; }
    void MarkLoaded(bool loaded) { m_loaded = loaded; }
    const Vec2& Offset() const { return m_offset; }
    const xPather::ePath& Found() const { return m_found; }
    const PathObstacleCheck& ObstacleCheck() const { return *m_check; }
    const xPather::xLocomotion::ePath& Locomotion() const { return m_locomotion; }
    const xPather::xLocomotion::eController& Controller() const { return m_controller; }
    bool Replanning() const { return m_replan; }
    // Asks the memory for the path's lists and tables a quant reads (nothing else changes).
    void AskAhead() const;

    static const char* ActionName(int value);
    static const char* AnimName(int value);

private:
    const xPather::eProfile* Profile() const;
    void ResetPath();
    void Stop(FootAnimFoot& anim);
    void Finish();
    void SetOutcome(uint32_t bit);
    bool RotateUpdate(xEntity::eEntity* entity, FootAnimFoot& anim, const MotionParameters& parameters);
    bool MoveUpdate(xEntity::eEntity* entity, FootAnimFoot& anim, const MotionParameters& parameters);
    void StartOrFinish(xEntity::eEntity* entity, const MotionParameters& parameters);
    bool StartMove(xEntity::eEntity* entity, const MotionParameters& parameters);
    void MoveWork(xEntity::eEntity* entity, FootAnimFoot& anim, const MotionParameters& parameters);
    void MoveStep(xEntity::eEntity* entity, const MotionParameters& parameters);
    bool TurnAngle(const xEntity::eEntity* entity, bool towardLookAt, float& angle) const;
    void TurnStep(xEntity::eEntity* entity, bool towardLookAt, const MotionParameters& parameters);
    Vec2 NextDirection() const;

    int m_action = STOP;
    int m_goal = STOP;
    int m_anim = ANIM_NONE;
    xPather::ePath m_found;
    xPather::xLocomotion::ePath m_locomotion;
    xPather::xLocomotion::eController m_controller;
    Vec2 m_offset;
    uint32_t m_handle = 0;
    uint32_t m_flags = 0;
    uint32_t m_state = 0;
    Vec2 m_destination = Vec2::ZERO;
    Vec2 m_lookAt = Vec2::ID;
    float m_distance = -1.0f;
    bool m_loaded = true;
    bool m_replan = false;
    string m_profile;
    int m_stuck = 0;
    bool m_hasCourse = false;
    std::unique_ptr<PathObstacleCheck> m_check = std::make_unique<PathObstacleCheck>();
};

}  // namespace Game::AI
