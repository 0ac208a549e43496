/*
 * Plays the animations of one work state and sends its notifications, from a definition read once
 * and a WorkContext that the machine owns. Enter makes the state active and starts an animation,
 * Tick sends the frame notifications as they fall due and keeps the rate, and OnAnimationEnd or
 * StopWork sends what is left and clears the context. A null context.current means that nothing is
 * playing, and a set bit in the mask means a notification still to send. Sending may run code that
 * changes the context, so it is read again afterwards.
 */
#include "Game/animation/WorkState.h"

#include <cmath>
#include <sstream>

#include "Game/EntityExtenders/SpeedProperty.h"
#include "Game/animation/AnimationNotifies.h"
#include "Game/animation/AnimationsFSM.h"
#include "StdLibrary/Std/Assert.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/entity/Animations.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Animation {

namespace {

constexpr const char* SERIALIZE = "WorkStateSerialize";
constexpr float SPEED_EPSILON = 0.00001f;
const eTag POSE_THREAD("tread_pose");
constexpr const char* POSE_FINISHED = "POSE_FINISHED";

// A notification name of the definition; an empty one is reported.
eTag ReadNotify(xIo::xSdl::eReader& reader) {
    const std::string name = reader.End() ? std::string() : reader.GetString();
    if (name.empty()) xDebug::Warning(0, SERIALIZE, __LINE__, format("Unknow notify [%1%].", name));
    return eTag(name);
}

[[noreturn]] void Overflow(const std::string& file, int capacity, int count) {
    StdLib::FatalError("%s: StackArray<%d>: overflow %d", file.c_str(), capacity, count);
}

}  // namespace

WorkState::~WorkState() = default;

void WorkState::Read(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        const std::string& key = it.Token();
        if (key == "syncnotifystart") startNotify = ReadNotify(reader);
        else if (key == "syncnotifyfinish") finishNotify = ReadNotify(reader);
        else if (key == "looped") looped = true;
        else if (key == "random") random = true;
        else if (key == "pose") pose = true;
        else if (key == "animname") ReadAnimation(reader);
    });
    // Has to wait for the whole walk, because a probability depends on the weights of all the
    // state's animations.
    ComputeProbabilities();
}

void WorkState::ReadAnimation(xIo::xSdl::eReader& reader) {
    const std::string file = reader.ResourceName();
    auto animation = std::make_unique<WorkAnimation>();
    animation->name = eTag(reader.End() ? std::string() : reader.GetString());
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        const std::string& key = it.Token();
        if (key == "speed") reader >> animation->speed;
        else if (key == "count") reader >> animation->weight;
        else if (key == "frame") {
            FrameNotification frame;
            reader >> frame.frame;
            frame.notify = ReadNotify(reader);
            // A dropped frame takes no place in the list, so the mask bits number only the frames
            // kept.
            if (frame.notify.empty()) {
                xDebug::Warning(0, SERIALIZE, __LINE__,
                                format("Animation [%1%] has frame [%2%] with unrecognized name!!!", animation->name.str(), frame.frame));
                return;
            }
            // The limit of 15 also keeps the shifts by frame index within the 32-bit mask.
            if (animation->FrameCount() >= WorkAnimation::MAX_FRAMES)
                Overflow(file, WorkAnimation::MAX_FRAMES, animation->FrameCount() + 1);
            animation->frames.push_back(frame);
        }
    });
    if (static_cast<int>(animations.size()) >= MAX_ANIMATIONS) Overflow(file, MAX_ANIMATIONS, static_cast<int>(animations.size()) + 1);
    animations.push_back(std::move(animation));
}

// Turns weights into cumulative probabilities in list order: weights 1 and 3 give 0.25 and 1.0.
void WorkState::ComputeProbabilities() {
    if (animations.empty()) return;
    float sum = 0.0f;
    for (const auto& animation : animations) sum += animation->weight;
    // Written as a negation so that a NaN sum is caught too. The probabilities then keep their
    // default of 1.0, and a random pick takes the first animation.
    if (!(sum > 0.0f)) {
        // Streamed as the stream library writes a float: "0", "-1.5".
        std::ostringstream text;
        text << sum;
        xDebug::Warning(1, SERIALIZE, __LINE__, format("Wrong probability [%1%]", text.str()));
        return;
    }
    float running = 0.0f;
    for (const auto& animation : animations) {
        running += animation->weight;
        animation->probability = running / sum;
    }
}

WorkAnimation* WorkState::FindAnimation(const eTag& animation) const {
    for (const auto& candidate : animations)
        if (candidate->name == animation) return candidate.get();
    return nullptr;
}

// Draws u from 0.00 to 0.99 in hundredths and takes the first animation whose cumulative
// probability reaches it. With 0.25 and 1.0, remainders 0 to 25 take the first and 26 to 99 the
// second.
WorkAnimation* WorkState::PickRandomAnimation() const {
    const float u = static_cast<float>(xRnd::randomizer->Next() % 100u) * 0.01f;
    for (const auto& animation : animations)
        if (animation->probability >= u) return animation.get();
    return nullptr;
}

void WorkState::Enter(AnimationsFSM& machine) {
    // Set before the notification goes out, so that a receiver already finds this state active.
    machine.Context().active = this;
    if (!startNotify.empty()) WorkNotify(startNotify, WorkNotify::PHASE_START).Send(machine.Owner());
    StartWork(machine);
}

void WorkState::StartWork(AnimationsFSM& machine) {
    if (animations.empty()) return;
    WorkContext& context = machine.Context();
    context.current = random ? PickRandomAnimation() : animations.front().get();
    if (!context.current) return;
    xEntity::eEntity* owner = machine.Owner();
    // Records the rate the clip is started at, so that Tick changes the speed only when the wanted
    // rate departs from it.
    if (SpeedProperty* speed = SpeedProperty::Find(owner)) speed->animationRate = context.current->speed;
    const unsigned flags = xBone::ANM_START | (pose ? xBone::ANM_TIME : 0u);
    if (!owner || !xEntity::Animations(owner)->Start(context.current->name, flags, context.current->speed, eNamedId(POSE_FINISHED))) {
        // A failed start leaves nothing playing, so Tick, OnAnimationEnd and StopWork have no work
        // to send for.
        context.current = nullptr;
        return;
    }
    machine.ThreadStart(POSE_THREAD);
    // Filled only after a successful start; three frame notifications give mask 7.
    context.mask = context.current->FullMask();
}

void WorkState::Tick(AnimationsFSM& machine) {
    WorkContext& context = machine.Context();
    if (!context.current) return;
    xEntity::eEntity* owner = machine.Owner();
    xBone::eAnimationSystem* system = xEntity::Animations(owner);
    // With the mask empty there is nothing left to send, and the animator need not be looked up.
    if (context.mask != 0) {
        if (const xBone::eAnimator* animator = system->Find(context.current->name))
            FireFrameNotifies(machine, static_cast<int>(std::lround(animator->Frame())), context.stopped);
        // A notification may have ended the work.
        if (!context.current) return;
    }
    SpeedProperty* speed = SpeedProperty::Find(owner);
    if (!speed) return;  // the shared default neither moves nor keeps a rate
    // A moving unit's rate follows its speed factor: factor 2.0, move factor 0.75 and animation
    // speed 1.0 give 1.5. Standing still, or at a factor of 1, the animation's own speed is used
    // without the move factor.
    float rate = context.current->speed;
    if (speed->moving && std::fabs(speed->speedFactor - 1.0f) > SPEED_EPSILON)
        rate = speed->speedFactor * AnimationsFSM::MoveFactor().Get() * context.current->speed;
    if (std::fabs(rate - speed->animationRate) > SPEED_EPSILON) {
        system->SetSpeed(context.current->name, rate);
        speed->animationRate = rate;
    }
}

// Sends the notifications that are due at this frame; frame -1 means the end and sends the
// remaining ones as well. With frames 10, 20 and -1, frame 12 sends the first and turns mask 7
// into 6, and the end sends the other two. The mask is tested on each pass, so a receiver that
// ends the work also ends the loop.
void WorkState::FireFrameNotifies(AnimationsFSM& machine, int frame, bool stopped) {
    WorkContext& context = machine.Context();
    const WorkAnimation* animation = context.current;
    if (!animation) return;
    for (int i = 0; i < animation->FrameCount() && context.mask != 0; ++i) {
        const uint32_t bit = 1u << i;
        if (!(context.mask & bit)) continue;
        const FrameNotification& notification = animation->frames[static_cast<size_t>(i)];
        if (notification.frame == -1 && frame == -1) {
            // Cleared before sending, here and below: a receiver may come back into this method,
            // and the notification would otherwise go out twice.
            context.mask &= ~bit;
            WorkNotify(notification.notify, WorkNotify::PHASE_END).Send(machine.Owner());
        } else if (notification.frame >= 0 && (frame == -1 || frame >= notification.frame)) {
            context.mask &= ~bit;
            FrameNotify(notification.notify, stopped).Send(machine.Owner());
        }
    }
}

void WorkState::OnAnimationEnd(AnimationsFSM& machine, const eNamedId& flag) {
    if (flag.Text() != POSE_FINISHED) return;
    WorkContext& context = machine.Context();
    // Empty when the work was already wound up, and then its notifications must not be sent again.
    if (context.current) {
        machine.ThreadStop(POSE_THREAD);
        FireFrameNotifies(machine, -1, context.stopped);
        context.current = nullptr;
        context.mask = 0;
    }
    if (!looped || context.stopped) return;
    // A request waiting for this animation's end goes first: the state is left at the boundary
    // (a looped work that started again at once would hold the machine in its state for ever).
    if (!machine.Path().empty() && machine.Quant()) return;
    // A notification sent above may have moved the machine to another state, so the loop restarts
    // only while this one is still active.
    if (machine.Context().active == this) StartWork(machine);
}

void WorkState::StopWork(AnimationsFSM& machine) {
    WorkContext& context = machine.Context();
    if (!context.current) return;
    // Set before the clip is stopped: should the stop deliver the end flag at once, OnAnimationEnd
    // then marks the notifications as stopped and does not loop.
    context.stopped = true;
    xEntity::Animations(machine.Owner())->Stop(context.current->name);
    machine.ThreadStop(POSE_THREAD);
    FireFrameNotifies(machine, -1, true);
    context.current = nullptr;
    context.mask = 0;
    context.stopped = false;
}

// The work is stopped first, so its remaining frame notifications precede the finish one, which
// goes out when no state is active any more.
void WorkState::Leave(AnimationsFSM& machine) {
    StopWork(machine);
    machine.Context().active = nullptr;
    if (!finishNotify.empty()) WorkNotify(finishNotify, WorkNotify::PHASE_FINISH).Send(machine.Owner());
}

// Writes the playing animation and the index of each notification still unsent: mask 6 of three
// frames gives the indices 1 and 2.
void WorkState::SaveRuntime(xIo::xSdl::eWriter& writer, const WorkContext& context) const {
    writer.begb("statework") << name.str() << xIo::xSdl::endl;
    writer.begb("active").endbl();
    if (context.current) {
        writer["activeanim"] << context.current->name.str() << xIo::xSdl::endl;
        for (int i = 0; i < context.current->FrameCount(); ++i)
            if (context.mask & (1u << i)) writer["active_frame"] << context.current->name.str() << i << xIo::xSdl::endl;
    }
    writer.endbl();
}

// Rebuilds the context without starting a clip or sending anything. Bits are only added to the
// mask, so the context has to come in with an empty one.
void WorkState::LoadRuntime(xIo::xSdl::eReader& reader, WorkContext& context) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        const std::string& key = it.Token();
        if (key == "active") {
            it.consumed = 1;
            context.active = this;
        } else if (key == "activeanim") {
            context.active = this;
            // A name the state no longer has leaves current null, which the other methods treat as
            // nothing playing.
            context.current = FindAnimation(eTag(reader.GetString()));
        } else if (key == "active_frame") {
            reader.ListItem();
            const std::string animationName = reader.GetString();
            const int index = reader.GetInt();
            const WorkAnimation* animation = FindAnimation(eTag(animationName));
            // The range check keeps out bits that stand for no notification, and guards the shift
            // against a negative or too large index.
            if (animation && index >= 0 && index < animation->FrameCount())
                context.mask |= 1u << index;
            else
                xDebug::Warning(1, SERIALIZE, __LINE__,
                                format("Animation [%1%] has invalid active frame [%2%]", animationName, index));
        }
    });
}

WorkState* WorkStates::Find(const eTag& name) const {
    for (const auto& state : m_states)
        if (state->name == name) return state.get();
    return nullptr;
}

// Takes ownership. The states are held by pointer, so those handed out by Find stay valid when the
// list grows; exceeding MAX_STATES is fatal.
void WorkStates::Add(std::unique_ptr<WorkState> state, const std::string& file) {
    if (Count() >= MAX_STATES) Overflow(file, MAX_STATES, Count() + 1);
    m_states.push_back(std::move(state));
}

}  // namespace Game::Animation
