#pragma once
// The mover of walking units ("mover.footmover"): up to ten path handles (0..9), each a FootPath
// run every quant; the motion parameters (three mode speeds, turn rate, step length and the radii
// and current speed that follow from them), the lock that stops every move, the synchroniser with
// the animation machine and the splash tracker. The current speed is the mode's speed times the
// entity's speed factor.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game/AI/Chassis/FootAnimFoot.h"
#include "Game/AI/Chassis/FootFx.h"
#include "Game/AI/Chassis/FootPath.h"
#include "Game/EntityExtenders/Mover.h"
#include "engine/core/UIDManager.h"

namespace Game::AI {

class FootMover : public eIMover {
public:
    static constexpr const char* NAME = "mover.footmover";
    static constexpr int CAPACITY = 10;
    // The state every waiting caller sees while the mover is locked or the handle is invalid.
    static constexpr uint32_t LOCKED_STATE = FootPath::PATH_NOT_FOUND | FootPath::STOPPED;
    enum SpeedMode : int { WALK = 0, RUN = 1, SLOW = 2 };

    FootMover();
    ~FootMover() override;

    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 0; }
    eResource* NewObject(unsigned long) const override { return new FootMover; }
    const char* TypeName() const override { return "footmover"; }

    int CreatePathHandle() override;
    bool IsPathHandleValid(int handle) override;
    void ReleasePath(int handle) override;
    uint32_t GetPathState(int handle) override;
    uint32_t GetPathFlags(int handle) override;
    void SetPathFlags(int handle, uint32_t& flags) override;
    void SetPathDestination(int handle, const Vec2& point) override;
    void SetAttackDistance(int handle, float distance) override;
    void FindPath(int handle) override;
    bool IsExactPathExist(int handle) override;
    void Move(int handle) override;
    void SetPathLookAt(int handle, const Vec2& point) override;
    void Rotate(int handle) override;
    void MoveStop(int handle) override;
    void IdleAgainStopMoving() override;
    void SetSpeedMode(int mode) override;
    float GetSpeed(int index) const override { return m_parameters.At(index); }
    void SetLocked(bool locked) override;
    bool IsMoving() const override { return m_moving; }
    void OnSpeedChanged() override;

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

    // One quant: the synchroniser, every path, the moving flag, the splashes.
    void Quant();

    bool IsLocked() const { return m_locked; }
    int SpeedModeValue() const { return m_speedMode; }
    const MotionParameters& Parameters() const { return m_parameters; }
    MotionParameters& Parameters() { return m_parameters; }
    FootAnimFoot& Anim() { return m_anim; }
    FootFxTracker& FxTracker() { return m_fx; }
    const std::vector<std::unique_ptr<FootPath>>& Paths() const { return m_paths; }
    FootPath* PathOf(int handle) const;

    static const char* SpeedModeName(int mode);
    static int SpeedModeByName(const string& name);

private:
    void Act(int handle, int goal);
    void OnSpawn();
    void LoadFootPath(xIo::xSdl::eReader& reader);
    // The mover that took its quant after this one the last time, while no mover has gone since
    // (else null): a crowd's walkers take their quanta in the same order quant after quant.
    FootMover* Next() const;
    // Asks the memory for what the quant of a mover `distance` turns ahead will read first, a step
    // of its chain of objects per distance (see Quant); nothing it does shows in the game.
    void AskAhead(int distance) const;

    bool m_showPath = true;
    bool m_showStates = false;
    bool m_showRadius = false;
    eUIDManager m_ids{CAPACITY};
    std::vector<std::unique_ptr<FootPath>> m_paths;
    MotionParameters m_parameters;
    int m_speedMode = WALK;
    FootAnimFoot m_anim;
    bool m_moving = false;
    bool m_locked = false;
    FootFxTracker m_fx;
    FootMover* m_next = nullptr;
    uint64_t m_nextEra = 0;  // 64 bits: the era never comes round again
};

}  // namespace Game::AI
