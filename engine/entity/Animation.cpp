/*
 * Plays clips on an entity: the system keeps its own copy of the clip list and one running
 * animator per clip name, and an animator counts the clip time it has played. Start and Restore
 * both stop the animator of the same name before they append a new one, which is what keeps names
 * unique. The system's Advance moves the animators to the given time, drops the ended ones that
 * are no pose, and then sends the notifications from copied data.
 */
#include "engine/entity/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/QuantClock.h"
#include "engine/entity/Animations.h"
#include "engine/entity/Definition.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/NotifyScript.h"
#include "engine/io/NameItem.h"

namespace xBone {

namespace {
double LengthMs(const eClip& clip) { return static_cast<double>(clip.length) * 1000.0; }
}  // namespace

eAnimator::eAnimator(const eClip& clip, float speed, bool looped, bool hold, const eNamedId& end, uint32_t now)
    : m_clip(clip), m_last(now), m_speed(speed), m_looped(looped), m_hold(hold), m_end(end) {}

// The saved time is taken over but the clock starts at `now`, so the time between the save and the
// load is not played.
eAnimator::eAnimator(const eClip& clip, const eAnimatorState& state, uint32_t now)
    : m_clip(clip),
      m_timeMs(state.timeMs),
      m_last(now),
      m_speed(state.speed),
      m_looped(state.looped),
      m_hold(state.hold),
      m_ended(state.ended),
      m_end(state.end) {}

eAnimatorState eAnimator::State() const {
    return eAnimatorState{m_clip.name, m_timeMs, m_speed, m_looped, m_hold, m_ended, m_end};
}

float eAnimator::Frame() const {
    const double length = LengthMs(m_clip);
    // A clip without length counts as being at its last frame, which also avoids the division by
    // zero below.
    if (length <= 0.0) return m_clip.frames;
    // A clip of 1.5 s and 30 frames gives frame 10 at 500 ms; the minimum keeps a time past the
    // end at the last frame.
    return static_cast<float>(std::min(m_timeMs, length) / length * m_clip.frames);
}

void eAnimator::SetFrame(float frame) {
    const double length = LengthMs(m_clip);
    if (m_clip.frames <= 0.0f || length <= 0.0) return;
    const double f = std::clamp(static_cast<double>(frame), 0.0, static_cast<double>(m_clip.frames));
    m_timeMs = f / m_clip.frames * length;
    // A held pose runs again from here and can report its end a second time.
    m_ended = false;
}

bool eAnimator::Advance(uint32_t now) {
    const uint32_t passed = now - m_last;  // unsigned: a wrapped clock still gives the step
    // Taken over even when the animator has ended: a pose held for 10 s and then moved by SetFrame
    // would otherwise jump by those 10 s.
    m_last = now;
    if (m_ended) return false;
    m_timeMs += static_cast<double>(passed) * static_cast<double>(m_speed);
    const double length = LengthMs(m_clip);
    if (m_timeMs < length) return false;
    if (m_looped) {
        // The overshoot is kept so that a loop does not drift: 1490 ms plus 20 ms in a clip of
        // 1500 ms goes on at 10 ms. With length 0 fmod would give no number.
        m_timeMs = length > 0.0 ? std::fmod(m_timeMs, length) : 0.0;
        return false;
    }
    m_timeMs = length;
    m_ended = true;
    return true;
}

eAnimationSystem::eAnimationSystem(xEntity::eEntity* owner) : m_owner(owner) {
    if (const auto* definition = owner ? owner->Definition() : nullptr) m_clips = definition->Clips();
}

eAnimationSystem::~eAnimationSystem() = default;

bool eAnimationSystem::Add(std::string_view resourceName) {
    const eTag name(xIo::GetItem(string(resourceName), 1));
    if (FindClip(name)) return true;
    const auto* definition = m_owner ? m_owner->Definition() : nullptr;
    if (!definition) return false;
    for (const eClip& clip : definition->Clips()) {
        if (clip.name == name) {
            // May move the list in memory, so pointers from FindClip do not outlive this call;
            // animators hold their own copy of the clip.
            m_clips.push_back(clip);
            return true;
        }
    }
    return false;
}

const eClip* eAnimationSystem::FindClip(const eTag& name) const {
    for (const eClip& clip : m_clips) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

eAnimator* eAnimationSystem::Start(const eTag& name, unsigned flags, float speed, const eNamedId& end, float frame) {
    // ANM_STOP is tested first and wins over the other flags.
    if (flags & ANM_STOP) {
        Stop(name);
        return nullptr;
    }
    const eClip* clip = FindClip(name);
    if (!clip) return nullptr;
    Stop(name);
    const eNamedId& flag = end.Text().empty() ? clip->end : end;
    m_animators.push_back(std::make_unique<eAnimator>(*clip, speed, (flags & ANM_LOOP) != 0, (flags & ANM_TIME) != 0, flag,
                                                      eQuantImpl::current));
    eAnimator* animator = m_animators.back().get();
    if (flags & ANM_SET_FRAME) animator->SetFrame(frame);
    return animator;
}

bool eAnimationSystem::Stop(const eTag& name) {
    // The first match is enough, since a name has at most one animator.
    auto it = std::find_if(m_animators.begin(), m_animators.end(), [&](const auto& a) { return a->Name() == name; });
    if (it == m_animators.end()) return false;
    m_animators.erase(it);
    return true;
}

bool eAnimationSystem::SetSpeed(const eTag& name, float speed) {
    eAnimator* animator = Find(name);
    if (animator) animator->SetSpeed(speed);
    return animator != nullptr;
}

eAnimator* eAnimationSystem::Restore(const eAnimatorState& state) {
    const eClip* clip = FindClip(state.clip);
    if (!clip) return nullptr;
    Stop(state.clip);
    m_animators.push_back(std::make_unique<eAnimator>(*clip, state, eQuantImpl::current));
    return m_animators.back().get();
}

void eAnimationSystem::StopSaved() {
    // Poses that ended and hold go too; animators of clips with FLAG_NOT_SAVED play on.
    std::erase_if(m_animators, [](const auto& a) { return (a->Clip().flags & eClip::FLAG_NOT_SAVED) == 0; });
}

eAnimator* eAnimationSystem::Find(const eTag& name) const {
    for (const auto& animator : m_animators) {
        if (animator->Name() == name) return animator.get();
    }
    return nullptr;
}

std::vector<eAnimator*> eAnimationSystem::Animators() const {
    std::vector<eAnimator*> list;
    for (const auto& animator : m_animators) list.push_back(animator.get());
    return list;
}

void eAnimationSystem::Advance(uint32_t now) {
    struct eEnded {
        eTag name;
        eNamedId flag;
        bool deletes;
    };
    std::vector<eEnded> ended;
    for (auto it = m_animators.begin(); it != m_animators.end();) {
        eAnimator& a = **it;
        if (a.Advance(now)) {
            // Copied by value, because the erase below frees the animator before its end is
            // reported.
            ended.push_back({a.Name(), a.EndFlag(), (a.Clip().flags & eClip::FLAG_DELETE_AT_END) != 0});
            if (!a.Holding()) {
                it = m_animators.erase(it);
                continue;
            }
        }
        ++it;
    }
    // Reported once every animator moved: a handler may start or stop animations meanwhile.
    for (const eEnded& e : ended) {
        // Tested before each report, as the handler of the one before may have deleted the owner.
        if (!m_owner || m_owner->Deleted()) return;
        xEntity::eNotifyScript notify(xEntity::NS_AnimationEnd);
        notify.SetString("flag", e.flag.Text());
        notify.SetInt("flag_id", e.flag.Id());
        notify.SetString("animation", e.name.str());
        notify.Send(m_owner);
        // The clip was the entity's life: it goes with it (freed at the end of the quant).
        if (e.deletes && m_owner && !m_owner->Deleted()) {
            xEntity::Delete(m_owner, xEntity::DM_DEFAULT);
            return;
        }
    }
}

}  // namespace xBone
