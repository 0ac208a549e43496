/*
 * Carries running animations through a saved game in two halves. SavedAnimators collects the
 * states of an entity and StoreAnimators writes them as text items; ReadAnimators parses these
 * back into states, and RestoreAnimators puts them on an entity. Reading touches no entity, so a
 * malformed item fails before any animation has been changed by it. Both halves leave out clips
 * with FLAG_NOT_SAVED and entities for which StoresAnimators is false.
 */
#include "engine/entity/AnimatorsIO.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/entity/Animations.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Flags.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace xEntity {

namespace {

// One "animator" item, the reader after its name.
xBone::eAnimatorState ReadSavedAnimator(xIo::xSdl::eReader& reader) {
    xBone::eAnimatorState state;
    // The clip name stands before the named items, and the error texts below rely on it being read
    // first.
    state.clip = eTag(reader.GetString());
    bool hasTime = false;
    // The items may come in any order. Only "time" is required: without "speed" the state keeps
    // 1.0, and without "end" an empty flag.
    while (!reader.End()) {
        if (reader.Peek() != xIo::xSdl::LEX_OPEN) reader.Fail("a saved animator holds named items only");
        const std::string item = reader.EnterBlock();
        if (item == "time") {
            // Up to three floats that add up to the double (WriteAnimatorTime). Below 0 is sound: an
            // animation played backwards (a negative speed) gets there.
            double parts[3] = {0.0, 0.0, 0.0};
            int count = 0;
            for (; count < 3 && !reader.End(); ++count) {
                parts[count] = reader.GetFloat();
                if (!std::isfinite(parts[count])) reader.Fail("the animator \"" + state.clip.str() + "\": its time is no number");
            }
            // The loop stops after three numbers, so anything left in the item here is a fourth
            // value.
            if (count == 0 || !reader.End())
                reader.Fail("the animator \"" + state.clip.str() + "\": its time is one to three numbers");
            // The two small parts are added first, which gives back the exact rest that
            // WriteAnimatorTime split; adding them to the large part one by one could round twice.
            state.timeMs = parts[0] + (parts[1] + parts[2]);
            hasTime = true;
        } else if (item == "speed") {
            state.speed = reader.GetFloat();
            if (!std::isfinite(state.speed))
                reader.Fail("the animator \"" + state.clip.str() + "\": its speed is no number");
        } else if (item == "end") {
            state.end = xBone::eAnimationFlags::Get(reader.GetString());
        } else if (item == "loop") {
            state.looped = true;
        } else if (item == "pose") {
            state.hold = true;
        } else if (item == "ended") {
            state.ended = true;
        } else {
            reader.Fail("unknown item \"" + item + "\" in the saved animator \"" + state.clip.str() + "\"");
        }
        reader.endb();
    }
    // These checks wait for the end of the block, because "ended" may stand before "pose".
    if (!hasTime) reader.Fail("the animator \"" + state.clip.str() + "\" holds no {time}");
    if (state.ended && !state.hold) reader.Fail("the animator \"" + state.clip.str() + "\": only a pose stays ended");
    if (state.looped && state.hold) reader.Fail("the animator \"" + state.clip.str() + "\": a pose does not loop");
    return state;
}

// A double as up to three floats whose sum gives it back bit for bit: the float nearest, then the
// float nearest what is left, then the rest (exact by then: 3 x 24 bits hold a double's 53). The
// common times of speed 1 are whole milliseconds and take one.
void WriteAnimatorTime(xIo::xSdl::eWriter& writer, double time) {
    // For 16777217 the nearest float is 16777216 and the rest is 1, so two numbers are written;
    // 500 leaves no rest and takes one.
    const float high = static_cast<float>(time);
    const double rest = time - static_cast<double>(high);
    writer["time"] << high;
    if (rest != 0.0) {
        const float middle = static_cast<float>(rest);
        writer << middle;
        const float low = static_cast<float>(rest - static_cast<double>(middle));
        if (low != 0.0f) writer << low;
    }
    writer << xIo::xSdl::endl;
}

}  // namespace

bool StoresAnimators(const eEntity* entity) {
    return entity && xFlags::Get(entity, xFlags::dont_store_skeleton_state) == 0;
}

std::vector<xBone::eAnimatorState> SavedAnimators(const eEntity* entity) {
    std::vector<xBone::eAnimatorState> saved;
    // An entity that plays nothing is not given an animation system for it.
    if (!StoresAnimators(entity) || !HasAnimationsOrLinks(entity)) return saved;
    const xBone::eAnimationSystem* system = Animations(const_cast<eEntity*>(entity));
    for (const xBone::eAnimator* animator : system->Animators())
        if ((animator->Clip().flags & xBone::eClip::FLAG_NOT_SAVED) == 0) saved.push_back(animator->State());
    return saved;
}

void StoreAnimators(xIo::xSdl::eWriter& writer, const std::vector<xBone::eAnimatorState>& animators) {
    using xIo::xSdl::endl;
    for (const xBone::eAnimatorState& state : animators) {
        writer.begb("animator") << state.clip.str() << endl;
        WriteAnimatorTime(writer, state.timeMs);
        writer["speed"] << state.speed << endl;
        writer["end"] << state.end.Text() << endl;
        // The three flags are bare names written only when set; the reader takes a missing one as
        // false.
        if (state.looped) writer["loop"] << endl;
        if (state.hold) writer["pose"] << endl;
        if (state.ended) writer["ended"] << endl;
        writer.endbl();
    }
}

std::vector<xBone::eAnimatorState> ReadAnimators(xIo::xSdl::eReader& reader) {
    std::vector<xBone::eAnimatorState> animators;
    while (!reader.End()) {
        if (reader.Peek() != xIo::xSdl::LEX_OPEN) reader.Fail("saved animations hold {animator ...} items only");
        const std::string item = reader.EnterBlock();
        if (item != "animator") reader.Fail("unknown item \"" + item + "\" in saved animations");
        reader.ListItem();
        animators.push_back(ReadSavedAnimator(reader));
        reader.endb();
    }
    return animators;
}

void RestoreAnimators(eEntity* entity, const std::vector<xBone::eAnimatorState>& animators) {
    // Nothing is stopped either in these cases: the entity keeps the animations it has.
    if (!StoresAnimators(entity) || entity->Deleted()) return;
    xBone::eAnimationSystem* system = Animations(entity);
    // Must come before the loop, or it would remove the animators just put back. With an empty
    // list it still runs, so the entity ends up with no saved animations.
    system->StopSaved();
    for (const xBone::eAnimatorState& state : animators) {
        const xBone::eClip* clip = system->FindClip(state.clip);
        // The clips may differ from those at the time of the save, so the flag is tested again;
        // Restore would otherwise replace a running animation that StopSaved has spared.
        if (!clip || (clip->flags & xBone::eClip::FLAG_NOT_SAVED) != 0) {
            xDebug::Warning(1, "engine/entity/AnimatorsIO", __LINE__,
                            format("entity %1%: the saved animation \"%2%\" is no clip of \"%3%\" that a save keeps",
                                   static_cast<int>(entity->Id().Value()), xIo::xSdl::QuotedPrefix(state.clip.str()), Name(entity)));
            continue;
        }
        // Restore appends, so the start order of the save is kept.
        system->Restore(state);
    }
}

}  // namespace xEntity
