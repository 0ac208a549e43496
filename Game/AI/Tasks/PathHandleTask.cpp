/*
 * Ties a task to a path handle of its owner's mover and turns the bits of that handle's path state
 * into a task status. No movement is started here; derived tasks get a handle from
 * TakeHandleIfInvalid and the wake-up from StartEndTimer. Update alone decides the status, while
 * OnTimer only asks the behaviour to think sooner. StopAndRelease ends the timer, the movement and
 * the handle together.
 */
#include "Game/AI/Tasks/PathHandleTask.h"

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

namespace {

// The task stores and saves the handle unsigned, while the mover's calls get an int. Both
// placeholder values, such as 0x20002000, fit a positive int and pass through unchanged.
int AsMoverHandle(uint32_t handle) { return static_cast<int>(handle); }

}  // namespace

PathHandleTask::~PathHandleTask() {
    // The soft link set in OnInit is used because the owner may already be gone. The validity test
    // also keeps a handle that StopAndRelease gave back from being released twice.
    if (eIMover* mover = FindMover(m_ownerLink.Get()); mover && mover->IsPathHandleValid(AsMoverHandle(m_pathHandle)))
        mover->ReleasePath(AsMoverHandle(m_pathHandle));
    m_timer.Unregister();
}

eIMover* PathHandleTask::Mover() const { return FindMover(GetOwner()); }

void PathHandleTask::TakeHandleIfInvalid() {
    eIMover* mover = Mover();
    // A handle that is still valid is kept, so repeated calls do not pile up handles in the mover.
    if (!mover || mover->IsPathHandleValid(AsMoverHandle(m_pathHandle))) return;
    m_pathHandle = static_cast<uint32_t>(mover->CreatePathHandle());
}

TaskStatus PathHandleTask::Update() {
    eIMover* mover = Mover();
    // Without a mover nothing can move: as a path that cannot be found.
    const uint32_t state = mover ? mover->GetPathState(AsMoverHandle(m_pathHandle)) : STATE_NO_PATH;
    // Arrival is tested first and wins over the other bits: a state of 0x30, arrived and stopped,
    // gives done, not failed.
    if (state & STATE_ARRIVED)
        SetStatus(TASK_DONE);
    else if (state & (STATE_NO_PATH | STATE_STOPPED))
        SetStatus(TASK_FAILED);
    else
        SetStatus(TASK_WORKING);
    return GetStatus();
}

void PathHandleTask::OnTimer(std::uintptr_t) {
    xEntity::eEntity* owner = GetOwner();
    eIMover* mover = Mover();
    if (!mover || IsDead(owner)) return;
    // The mask is 0x34; with none of its bits set the unit is still under way and the next tick
    // looks again. The timer is not stopped here, so the behaviour is forced at each tick until
    // the timer is unregistered.
    if ((mover->GetPathState(AsMoverHandle(m_pathHandle)) & (STATE_NO_PATH | STATE_ARRIVED | STATE_STOPPED)) == 0) return;
    if (Behaviour* behaviour = Behaviour::Find(owner)) behaviour->ForceThink();
}

void PathHandleTask::StopAndRelease() {
    m_timer.Unregister();
    if (eIMover* mover = Mover()) {
        // The movement is stopped while the handle still names it, before the mover takes the
        // handle back.
        mover->MoveStop(AsMoverHandle(m_pathHandle));
        mover->ReleasePath(AsMoverHandle(m_pathHandle));
    }
    // With this value the destructor skips its release, and the next TakeHandleIfInvalid creates a
    // new handle.
    m_pathHandle = RELEASED_HANDLE;
}

void PathHandleTask::Save(xIo::xSdl::eWriter& writer) const {
    SaveBase(writer);
    writer["target"] << m_target.x << m_target.y << xIo::xSdl::endl;
    SaveOwnKeys(writer);
    writer["path_handle"] << static_cast<unsigned>(m_pathHandle) << xIo::xSdl::endl;
}

void PathHandleTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        // LoadOwnKey comes last, so a derived task never sees a key that the base loader takes,
        // nor "target" or "path_handle".
        if (LoadBaseKey(reader, key)) return;
        if (key == "target") {
            m_target = Utility::ReadFinitePoint2(reader, "target");
        } else if (key == "path_handle") {
            unsigned handle = 0;
            reader >> handle;
            m_pathHandle = handle;
        } else if (!LoadOwnKey(reader, key)) {
            item.consumed = 0;  // a "status" block of older saves, and anything unknown
        }
    });
    // Back at work: only the wake-up, the mover keeps its own state.
    if (IsActive()) StartEndTimer();
}

}  // namespace Game::AI
