#include "Game/AI/Chassis/FootAnimFoot.h"

#include "Game/animation/AnimationNotifies.h"
#include "Game/animation/AnimationsFSM.h"
#include "engine/core/QuantClock.h"

namespace Game::AI {

namespace {

const eTag& MoveTag() {
    static const eTag tag("move");
    return tag;
}
const eTag& IdleTag() {
    static const eTag tag("idle");
    return tag;
}
const eTag& ResumeTag() {
    static const eTag tag("MOVE_RESUME");
    return tag;
}
const eTag& PauseTag() {
    static const eTag tag("MOVE_PAUSE");
    return tag;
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

bool FootAnimFoot::IsMoveResumed() const { return m_lastEvent == ResumeTag() && CurrentStateHasTag(MoveTag()); }

void FootAnimFoot::RequestMove() {
    m_idleTime = 0;
    if (IsMoveResumed() && LastRequestHasTag(MoveTag())) return;
    Request(MoveTag());
}

void FootAnimFoot::ScheduleIdle() {
    if (m_lastEvent == ResumeTag() && !LastRequestHasTag(IdleTag())) m_idleTime = eQuantImpl::current + IDLE_DELAY_MS;
}

void FootAnimFoot::Synchronise() {
    if (m_idleTime != 0 && eQuantImpl::current >= m_idleTime) {
        m_idleTime = 0;
        if (!(CurrentStateHasTag(IdleTag()) && LastRequestHasTag(IdleTag()))) Request(IdleTag());
    }
    m_synced = IsMoveResumed();
}

void FootAnimFoot::OnAnimEvent(const eTag& tag) {
    if (tag != PauseTag() && tag != ResumeTag()) return;
    m_lastEvent = tag;
    m_idleTime = 0;
}

}  // namespace Game::AI
