#pragma once
// What WalkTask and RotateTask share: a point on the ground to walk to or to face, a path handle of
// the owner's mover held while they need one, the answer read from the handle's path state, and a
// timer that wakes the owner's behaviour as soon as the movement has ended, so that the unit does
// not stand idle until its next think.
//
// The timer fires at every tick of the scene's timer storage (a period of 2^-23 s); while the
// owner is alive and the path state reads ended (no path 0x04, arrived 0x10, stopped 0x20) it sets
// the force flag of the owner's behaviour. An owner without a death extender counts as alive.
//
// Without a handle the task holds a value that no mover takes for one: NO_HANDLE after
// construction, RELEASED_HANDLE once OnStop gave the handle back. A saved handle is used again
// only while the mover still reports it valid; an unknown one reads as no path, so the task fails
// at its next Update.
//
// When the scene closes the timer is let go at once (the entity, and the task with it, go right
// after), so the timer storage does not take it for a leaked one.
//
// Saved form: {base ...} {target x y}, the task's own keys, {path_handle n}; read back active, the
// task starts its timer again without touching the mover.
#include <cstdint>

#include "Game/AI/Task/Task.h"
#include "Game/SceneExtenders/OnTimerWork.h"
#include "Game/SceneExtenders/TimerSealed.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"
#include "engine/geometry/Vec2.h"

namespace Game::AI {

class eIMover;

class PathHandleTask : public Task, public Utility::OnTimerWork {
public:
    static constexpr uint32_t NO_HANDLE = 0x10001000u;
    static constexpr uint32_t RELEASED_HANDLE = 0x20002000u;
    // Bits of the path state.
    static constexpr uint32_t STATE_NO_PATH = 0x04u;
    static constexpr uint32_t STATE_ARRIVED = 0x10u;
    static constexpr uint32_t STATE_STOPPED = 0x20u;
    // The timer's period: every tick of the timer storage.
    static constexpr float TICK_PERIOD = 0x1p-23f;

    explicit PathHandleTask(const char* timerName) : m_timer(timerName) {}
    // Gives back the handle the owner's mover still holds, unless the owner is gone (its mover
    // with it); the timer goes.
    ~PathHandleTask() override;

    bool Validate() const override { return GetStatus() == TASK_IDLE; }
    // Arrived: done; no path or stopped: failed; else working.
    TaskStatus Update() override;
    bool IsInterruptible() const override { return true; }
    string GetImageKey() const override { return string(); }
    void OnInit() override { m_ownerLink = GetOwner(); }
    void OnTimer(std::uintptr_t argument) override;
    // The task goes with its entity once the scene has closed: only the wake-up stops, the mover
    // and the handle go with the entity.
    void OnSceneClosing() override { m_timer.Unregister(); }

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    const Vec2& Target() const { return m_target; }
    uint32_t GetPathHandle() const { return m_pathHandle; }
    bool TimerRunning() const { return m_timer.IsRegistered(); }

protected:
    eIMover* Mover() const;
    // Takes a new handle from the owner's mover unless the one held is still valid for it.
    void TakeHandleIfInvalid();
    void StartEndTimer() { StartTimer(TICK_PERIOD, &m_timer); }
    // The timer off, the movement stopped, the handle given back.
    void StopAndRelease();
    // The task's own keys between "target" and "path_handle"; a key read answers true.
    virtual void SaveOwnKeys(xIo::xSdl::eWriter&) const {}
    virtual bool LoadOwnKey(xIo::xSdl::eReader&, const string&) { return false; }

    Vec2 m_target;

private:
    // The owner as the destructor may look at it: a task can outlive its entity.
    eSoftLink<xEntity::eEntity> m_ownerLink;
    Utility::TimerSealed m_timer;
    uint32_t m_pathHandle = NO_HANDLE;
};

}  // namespace Game::AI
