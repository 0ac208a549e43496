#pragma once
// The animation system of an entity (xEntity::Animations): the clips its definition lists and the
// animations running now, one animator per clip name.
//
// Time: an animator advances with the game clock (eQuantImpl::current) by the milliseconds of game
// time that passed, times its speed, once per scene quant (the world advances every spawned
// entity's animators after the quant notification). So it never moves while the game holds, and
// an animation of a clip 1.5 s long at speed 1 ends on the first quant at which 1.5 s of game time
// have passed since it started. A looped animation wraps and never ends. When one ends, the entity
// gets the script notification xEntity::NS_AnimationEnd with its end flag: string "flag" (the
// flag's text), int "flag_id" (its named id) and string "animation" (the clip name).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/entity/Clip.h"

namespace xEntity {
class eEntity;
}

namespace xBone {

enum eAnimationStart : unsigned {
    ANM_START = 0x1,      // start (again, from the first frame, when it runs)
    ANM_LOOP = 0x2,       // loop: never ends
    ANM_TIME = 0x4,       // a pose: at its end it reports the end and then holds its last frame
    ANM_SET_FRAME = 0x8,  // move to the frame given
    ANM_STOP = 0x10,      // stop it (no end is reported)
};

// What a saved game keeps of a running animator (engine/entity/AnimatorsIO.h): the clip, the clip
// time played (ms at speed 1, kept exactly), the speed, how it ends and its end flag.
struct eAnimatorState {
    eTag clip;
    double timeMs = 0.0;
    float speed = 1.0f;
    bool looped = false;
    bool hold = false;   // a pose: holds its last frame once it ended
    bool ended = false;  // a pose that ended and holds
    eNamedId end;
};

class eAnimator {
public:
    eAnimator(const eClip& clip, float speed, bool looped, bool hold, const eNamedId& end, uint32_t now);
    // A saved animator of the clip put back at the game time `now`.
    eAnimator(const eClip& clip, const eAnimatorState& state, uint32_t now);

    const eClip& Clip() const { return m_clip; }
    const eTag& Name() const { return m_clip.name; }
    // The current frame, from 0 to the clip's frames.
    float Frame() const;
    void SetFrame(float frame);
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    bool Looped() const { return m_looped; }
    // A pose holding its last frame after it ended.
    bool Holding() const { return m_hold && m_ended; }
    const eNamedId& EndFlag() const { return m_end; }
    // The clip's length at the animator's speed, in seconds.
    float Duration() const { return m_clip.Duration(m_speed); }

    // Moves on to the game time `now` (ms); true when it reached its end just now.
    bool Advance(uint32_t now);
    eAnimatorState State() const;

private:
    eClip m_clip;
    double m_timeMs = 0.0;  // clip time played, in ms at speed 1
    uint32_t m_last;
    float m_speed;
    bool m_looped;
    bool m_hold;
    bool m_ended = false;
    eNamedId m_end;
};

class eAnimationSystem {
public:
    explicit eAnimationSystem(xEntity::eEntity* owner);
    ~eAnimationSystem();
    eAnimationSystem(const eAnimationSystem&) = delete;
    eAnimationSystem& operator=(const eAnimationSystem&) = delete;

    xEntity::eEntity* Owner() const { return m_owner; }
    // Makes the clip named by the resource name's base name (GetItem item 1: ".../tavern/open"
    // is "open") available from the owner's definition; false when the definition has none.
    bool Add(std::string_view resourceName);
    const std::vector<eClip>& Clips() const { return m_clips; }
    const eClip* FindClip(const eTag& name) const;

    // With ANM_STOP: stops the animation (null). Otherwise starts the clip (from its first frame,
    // replacing a running animator of it) with the speed and end flag (none: the clip's own), then
    // ANM_SET_FRAME moves it to `frame`. Answers the animator, or null for a clip not available.
    eAnimator* Start(const eTag& name, unsigned flags, float speed = 1.0f, const eNamedId& end = {}, float frame = 0.0f);
    // Stops a running animation without reporting its end; false when none runs.
    bool Stop(const eTag& name);
    bool SetSpeed(const eTag& name, float speed);
    // Puts back a saved animator, after the running ones (one of its clip running is replaced);
    // null for a clip not available.
    eAnimator* Restore(const eAnimatorState& state);
    // Stops every animation whose clip may be saved (clip flag 2 unset), reporting no end.
    void StopSaved();
    // The running animator of a clip, or null.
    eAnimator* Find(const eTag& name) const;
    // In the order they started.
    std::vector<eAnimator*> Animators() const;
    bool Running() const { return !m_animators.empty(); }

    // Advances every animator to the game time `now` and reports the ones that ended (the world
    // calls it once per quant).
    void Advance(uint32_t now);
    // What Advance reads, asked for ahead of it by the world's walk (no effect on what it does):
    // the list of animators, then (once the list has come in) the animators themselves.
    void PrefetchList() const { __builtin_prefetch(m_animators.data()); }
    void PrefetchAnimators() const {
        for (const auto& animator : m_animators) __builtin_prefetch(animator.get());
    }

private:
    xEntity::eEntity* m_owner;
    std::vector<eClip> m_clips;
    std::vector<std::unique_ptr<eAnimator>> m_animators;
};

}  // namespace xBone
