#pragma once
// An animation clip of an entity definition: {animations {clip "open" {length 1.5} {frames 45}
// {end "ANIM_FINISHED"} {flags 2}}}. Its length is in seconds of game time at speed 1; its frames
// (default: the length at 30 frames a second) number the poses from 0 to frames; its end flag is
// the default flag an animation of it reports when it ends; clip flag 2 keeps its animations out of
// saves; clip flag 4 ({onspawn}) plays it once from the moment the entity spawns, and clip flag 8
// ({delete}) deletes the entity when an animation of the clip ends, once its end has been reported:
// together they give an effect (a splash, a coin, a flash) its life, as a particle system ends when
// its emission is over.
#include "engine/core/NamedId.h"
#include "engine/core/Tag.h"

namespace xBone {

struct eClip {
    static constexpr unsigned FLAG_NOT_SAVED = 2;
    static constexpr unsigned FLAG_PLAY_ON_SPAWN = 4;
    static constexpr unsigned FLAG_DELETE_AT_END = 8;
    static constexpr float FRAMES_PER_SECOND = 30.0f;

    eTag name;
    float length = 0.0f;
    float frames = 0.0f;
    eNamedId end;
    unsigned flags = 0;

    // Seconds of game time the clip lasts at a speed (0 for a speed that is not above 0).
    float Duration(float speed) const { return speed > 0.0f ? length / speed : 0.0f; }
};

// The named ids of animation end flags ("ANIM_FINISHED", "TRA_FINISHED", "POSE_FINISHED"), in the
// engine's table of named ids.
class eAnimationFlags {
public:
    static int32_t Register(std::string_view name) { return eNamedIdBase::Register(name); }
    static eNamedId Get(std::string_view name) { return eNamedId(name); }
};

}  // namespace xBone
