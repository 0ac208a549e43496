#include "Game/AI/Chassis/FootAnimFoot.h"

#include "Game/animation/AnimationNotifies.h"
#include "Game/animation/AnimationsFSM.h"
#include "engine/core/QuantClock.h"

namespace Game::AI {

namespace {

// The tags the synchroniser compares, made once.
struct SyncTags {
    eTag move{"move"};
    eTag idle{"idle"};
    eTag resume{"MOVE_RESUME"};
    eTag pause{"MOVE_PAUSE"};
};

const SyncTags& Tags() {
    static const SyncTags tags;
    return tags;
}

}  // namespace

bool FootAnimFoot::CurrentStateHasTag(const eTag& tag) const {
    const Animation::AnimationsFSM* fsm = Animation::GetAnimationsFSM(m_entity);
    return fsm && fsm->IsInTaggedState(tag);
}

bool FootAnimFoot::LastRequestHasTag(const eTag& tag) const {
    const Animation::AnimationsFSM* fsm = Animation::GetAnimationsFSM(m_entity);
    return fsm && (fsm->PendingRequest() == tag || fsm->IsHeadingToTaggedState(tag));
}

void FootAnimFoot::Request(const eTag& tag) {
    if (m_entity) Animation::AnimationRequestNotify(tag).Send(m_entity);
}

bool FootAnimFoot::IsMoveResumed() const { return m_lastEvent == Tags().resume && CurrentStateHasTag(Tags().move); }

void FootAnimFoot::RequestMove() {
    m_idleTime = 0;
    if (IsMoveResumed() && LastRequestHasTag(Tags().move)) return;
    Request(Tags().move);
}

void FootAnimFoot::ScheduleIdle() {
    if (m_lastEvent == Tags().resume && !LastRequestHasTag(Tags().idle)) m_idleTime = eQuantImpl::current + IDLE_DELAY_MS;
}

void FootAnimFoot::Synchronise() {
    if (m_idleTime != 0 && eQuantImpl::current >= m_idleTime) {
        m_idleTime = 0;
        if (!(CurrentStateHasTag(Tags().idle) && LastRequestHasTag(Tags().idle))) Request(Tags().idle);
    }
    m_synced = IsMoveResumed();
}

void FootAnimFoot::OnAnimEvent(const eTag& tag) {
    if (tag != Tags().pause && tag != Tags().resume) return;
    m_lastEvent = tag;
    m_idleTime = 0;
}

}  // namespace Game::AI
