/*
 * Runs a creature's idle and walk cycle as a small state machine over m_phase. Notifications feed
 * it: the spawn grounds the creature and makes its guide, the quant runs Cycle, and the animation
 * end flags only set the phase, which the next Cycle acts on. During a walk the guide plays the
 * trajectory and Move copies its bone onto the creature. A loaded cycle is applied in two steps:
 * the phase and pause at once, the animators and matrices held in m_saved until the spawn, when
 * the guide exists.
 */
#include "Game/animation/CreaturesAnim.h"

#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/animation/AnimNotifier.h"
#include "Game/animation/AnimationStart.h"
#include "Game/animation/ExactAnimators.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/NamedId.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Animations.h"
#include "engine/entity/AnimatorsIO.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Flags.h"
#include "engine/entity/Notify.h"
#include "engine/entity/NotifyScript.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Land.h"
#include "engine/scene/Scene.h"

namespace Game::Animation {

namespace {

const eTag IDLE("idle");
const eTag WALK("walk");
const eTag TRAJECTORY_POINT("traectory_point");
constexpr const char* GUIDE = "traectory";
// The two flags must differ: OnNotifyScript tells the end of an idle from the end of a trajectory
// by this text alone.
constexpr const char* IDLE_END = "ANIM_FINISHED";
constexpr const char* MOVE_END = "TRA_FINISHED";

bool Live(const xEntity::eEntity* owner) { return owner && !owner->Raw(); }

// The longest pause a save may hold, in seconds (an hour: the pauses are a few seconds).
constexpr float LONGEST_PAUSE = 3600.0f;
// The largest number of an orientation row a save may hold (the rows are unit vectors).
constexpr float ORIENTATION_BOUND = 16.0f;

}  // namespace

// What a save holds of a cycle under way, kept from the load to the spawn.
struct CreaturesAnim::SavedCycle {
    std::vector<xBone::eAnimatorState> animators;
    std::vector<xBone::eAnimatorState> trajectory;
    bool hasMatrix = false;
    Matrix34 matrix;
    // Stays false for a cycle saved outside the Moving phase, which has no guide placement; the
    // creature's own matrix, in contrast, is required by LoadCycle.
    bool hasGuideMatrix = false;
    Matrix34 guideMatrix;
};

namespace {

// Writes nine orientation numbers, then the position, in the order ReadMatrix takes them: in "1 0
// 0 0 -1 0 0 0 1 31.5 41.0 2.0" the last three are the place.
void StoreMatrix(xIo::xSdl::eWriter& writer, const char* key, const Matrix34& matrix) {
    writer[key];
    for (int i = 0; i < 12; ++i) writer << matrix[i];
    writer << xIo::xSdl::endl;
}

Matrix34 ReadMatrix(xIo::xSdl::eReader& reader, const char* key) {
    Matrix34 matrix;
    for (int i = 0; i < 9; ++i) matrix[i] = Utility::ReadFloatInRange(reader, key, -ORIENTATION_BOUND, ORIENTATION_BOUND);
    matrix.pos = Utility::ReadFinitePoint(reader, key);
    return matrix;
}

}  // namespace

CreaturesAnim::CreaturesAnim() = default;

// The guide goes with the creature: left behind it would pass its animation ends to whatever
// entity later takes the creature's id.
CreaturesAnim::~CreaturesAnim() { m_guide.Unlink(); }

void CreaturesAnim::OnNotify(xEntity::eNotify& notify) {
    xEntity::eEntity* owner = Owner();
    switch (notify.Code()) {
        // Subscribing comes before the Live check, so it happens for a raw owner too; the later
        // notifications are then dropped for it.
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Spawn::ID);
            Notify(xEntity::NC_Quant::ID);
            Notify(xEntity::NC_Destroy::ID);
            return;
        case xEntity::NC_AfterAttach::ID:
            if (!Live(owner)) return;
            // With this flag the engine's own save leaves the animators out, which is why
            // StoreCycle writes them itself.
            xEntity::xFlags::Set(owner, xEntity::xFlags::dont_store_skeleton_state, 1);
            NotifyScript(xEntity::NS_AnimationEnd);
            return;
        default:
            break;
    }
    if (!Live(owner)) return;
    if (notify.Code() == xEntity::NC_Spawn::ID) {
        Created();
    } else if (notify.Code() == xEntity::NC_Quant::ID) {
        // Outside game mode the cycle stands still: neither the pause runs down nor is a random
        // number drawn.
        if (xScene::eScene::the && xScene::eScene::the->GameMode()) Cycle(eQuantImpl::delta);
    } else if (notify.Code() == xEntity::NC_Destroy::ID) {
        Game::DeleteEntity(m_guide.Get());
        m_guide.Unlink();
    }
}

// Records which animation ended and starts nothing itself. Other flags leave the phase alone.
void CreaturesAnim::OnNotifyScript(const xEntity::eNotifyScript& notify) {
    xEntity::eExtender::OnNotifyScript(notify);
    if (notify.Name() != xEntity::NS_AnimationEnd || !Live(Owner())) return;
    const std::string flag = notify.GetString("flag");
    if (flag == IDLE_END) m_phase = IdleEnded;
    else if (flag == MOVE_END) m_phase = MoveEnded;
}

// The order matters: the creature is put on the ground first, so that the guide spawns at its
// final position, and the saved cycle comes last, because it needs the guide and its matrix must
// override the ground placement.
void CreaturesAnim::Created() {
    xEntity::eEntity* owner = Owner();
    Vec3 position = owner->Position();
    position.z = xScene::LandAltitude(position.x, position.y) + m_offset;
    owner->SetPlacement(&position, nullptr);
    if (!m_guide.Get()) {  // spawned once
        xEntity::eEntity* guide = xEntity::eSpawn(xEntity::xRaw::eId(GUIDE)).Position(owner->Position()).World(owner->World());
        m_guide = guide;
        if (guide) {
            guide->Storeable(false);
            // Gives the notifier the creature's id, so that the guide's animation ends can find
            // their way back to this extender.
            if (auto* notifier = xEntity::Extender<AnimNotifier>(guide)) notifier->creature = owner->Id();
        }
    }
    RestoreCycle();
}

void CreaturesAnim::RestoreCycle() {
    // Taken out of the member, so a saved cycle is applied once and a later spawn does not bring
    // it back.
    const std::unique_ptr<SavedCycle> saved = std::move(m_saved);
    if (!saved) return;
    RestoreExactAnimators(Owner(), saved->animators);
    if (saved->hasMatrix) Owner()->SetMatrix(saved->matrix);
    xEntity::eEntity* guide = m_guide.Get();
    // Only a moving creature has a trajectory to resume; in the other phases the guide gets its
    // matrix when the next walk begins.
    if (!guide || m_phase != Moving) return;
    if (saved->hasGuideMatrix) guide->SetMatrix(saved->guideMatrix);
    RestoreExactAnimators(guide, saved->trajectory);
}

void CreaturesAnim::StartIdle() {
    m_phase = Waiting;
    // The idle plays at rate 1.0; m_speed applies to the guide's trajectory alone.
    StartAnimation(Owner(), IDLE, 1.0f, eNamedId(IDLE_END), false);
}

// Advances the cycle by one tick. The pause is checked only when an idle ends, so the wait is
// rounded up to whole idles: with a pause of 1.5 s and an idle of 1 s, the first end finds 0.5 s
// left and idles again, and the second finds none and lets the walk begin.
void CreaturesAnim::Cycle(float seconds) {
    if (m_pauseLeft > 0.0f) m_pauseLeft = m_pauseLeft > seconds ? m_pauseLeft - seconds : 0.0f;
    // A failed start or an ended move begins the next cycle in the same tick; each pass draws,
    // so the loop ends once something waits.
    for (;;) {
        switch (m_phase) {
            case NewCycle:
                // The pause is drawn once for a cycle; the repeated idles below use up what is
                // left of it.
                m_pauseLeft = RandomStep(m_min, m_max);
                StartIdle();
                return;
            case IdleEnded: {
                if (m_pauseLeft > 0.0f) {
                    StartIdle();
                    return;
                }
                xEntity::eEntity* owner = Owner();
                xEntity::eEntity* guide = m_guide.Get();
                if (guide) {
                    // The trajectory is played from the guide's placement, so the guide is first
                    // laid over the creature; otherwise the walk would begin somewhere else. The
                    // random turn changes the guide's copy, not the creature.
                    Matrix34 matrix = owner->Matrix();
                    if (m_rand) RandomTurn(matrix);
                    guide->SetMatrix(matrix);
                }
                const eTag trajectory = RandomAnimName(m_anims);
                if (guide && StartAnimation(guide, trajectory, m_speed, eNamedId(MOVE_END), false)) {
                    // Started without an end flag, because the guide's flag decides when the walk
                    // is over; MoveEnded stops this clip.
                    StartAnimation(owner, WALK, 1.0f, eNamedId(), true);
                    m_phase = Moving;
                    return;
                }
                // The trajectory did not start, so the next pass draws a new pause, idles and
                // returns, which bounds the loop.
                m_phase = NewCycle;
                continue;
            }
            case Moving:
                Move();
                // Move sets MoveEnded itself when the way is blocked, and the walk is then wound
                // up in this same tick rather than the next.
                if (m_phase != MoveEnded) return;
                continue;
            case MoveEnded: {
                xEntity::Animations(Owner())->Stop(WALK);
                if (xEntity::eEntity* guide = m_guide.Get())
                    for (xBone::eAnimator* animator : xEntity::Animations(guide)->Animators())
                        xEntity::Animations(guide)->Start(animator->Name(), xBone::ANM_STOP);
                m_phase = NewCycle;
                continue;
            }
            // Only the idle's end flag, through OnNotifyScript, leads out of this phase.
            default:  // Waiting
                return;
        }
    }
}

// Copies the guide bone's placement to the creature, with the second axis negated and the height
// replaced by the land's plus the offset, so the bone's own height has no effect.
void CreaturesAnim::Move() {
    xEntity::eEntity* guide = m_guide.Get();
    const xBone::eBone* point = guide ? xBone::eBone::Find(guide->RootBone(), TRAJECTORY_POINT) : nullptr;
    if (!point) {
        m_phase = NewCycle;
        return;
    }
    Matrix34 matrix = point->WorldMatrix();
    matrix.rot.row[1] = -matrix.rot.row[1];
    matrix.pos.z = xScene::LandAltitude(matrix.pos.x, matrix.pos.y) + m_offset;
    const xScene::eClipper* clipper = xScene::ClipperCommon();
    // Tested before the creature is moved, so at a clipped place, or at water with hydrophobia, it
    // stays at its last accepted placement.
    if ((clipper && clipper->Clipped(matrix.pos, 0)) ||
        (m_hydrophobia && xScene::xLand::TypeByPos(matrix.pos) == xScene::xLand::eType::Water)) {
        m_phase = MoveEnded;
        return;
    }
    Owner()->SetMatrix(matrix);
}

void CreaturesAnim::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    if (m_phase == NewCycle) return;  // nothing begun: a restore begins as the game would
    writer.begb("cycle");
    StoreCycle(writer);
    writer.endbl();
}

void CreaturesAnim::StoreCycle(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    writer["phase"] << m_phase << endl;
    writer["pause_left"] << m_pauseLeft << endl;
    // A walk leaves the creature in the trajectory bone's mirrored placement, which its entity
    // block (a position and a heading) does not give back; the next walk turns from it.
    if (const xEntity::eEntity* owner = Owner()) StoreMatrix(writer, "matrix", owner->Matrix());
    const std::vector<xBone::eAnimatorState> animators = ExactAnimators(Owner());
    if (!animators.empty()) {
        writer.begb("animators");
        xEntity::StoreAnimators(writer, animators);
        writer.endbl();
    }
    const xEntity::eEntity* guide = m_guide.Get();
    // The trajectory and the guide's placement belong together: the bone's position follows from
    // both the clip time and where the guide stands, so a walk resumed with one alone would be
    // elsewhere.
    if (m_phase != Moving || !guide) return;
    writer.begb("trajectory");
    xEntity::StoreAnimators(writer, ExactAnimators(guide));
    writer.endbl();
    StoreMatrix(writer, "guide_matrix", guide->Matrix());
}

// Reads the block into a SavedCycle. The phase and pause go straight to the members, while the
// rest waits for RestoreCycle.
void CreaturesAnim::LoadCycle(xIo::xSdl::eReader& reader) {
    auto saved = std::make_unique<SavedCycle>();
    bool hasPhase = false;
    bool hasPause = false;
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        // The check for missing parts belongs at the end of the walk, since the keys may come in
        // whatever order.
        if (item.Last()) {
            // The game always writes these three; a cycle without one of them is none it stored.
            const char* missing = !hasPhase ? "phase" : !hasPause ? "pause_left" : !saved->hasMatrix ? "matrix" : nullptr;
            if (missing) reader.Fail(std::string("a creature's cycle without its ") + missing);
            return;
        }
        Utility::SdlBlockCursor cursor(item);
        if (cursor.Accept("phase")) {
            m_phase = Utility::ReadIntInRange(reader, "phase", Waiting, NewCycle);
            hasPhase = true;
        } else if (cursor.Accept("pause_left")) {
            m_pauseLeft = Utility::ReadFloatInRange(reader, "pause_left", 0.0f, LONGEST_PAUSE);
            hasPause = true;
        } else if (cursor.Accept("animators")) {
            // Remembered before the list is read, so that a refusal points at the start of the
            // animators and not past them.
            const xIo::xSdl::eLexeme at = reader.PeekLexeme();
            saved->animators = xEntity::ReadAnimators(reader);
            // The creature's own animators play its own clips.
            if (const xBone::eAnimationSystem* system = Owner() ? xEntity::Animations(Owner()) : nullptr)
                for (const xBone::eAnimatorState& state : saved->animators)
                    if (!system->FindClip(state.clip)) reader.FailAt(at, "the animator \"" + state.clip.str() + "\", which the creature lacks");
        } else if (cursor.Accept("trajectory")) {
            // Not checked against clips here, because the guide that plays them is spawned only in
            // Created.
            saved->trajectory = xEntity::ReadAnimators(reader);
        } else if (cursor.Accept("matrix")) {
            saved->matrix = ReadMatrix(reader, "matrix");
            saved->hasMatrix = true;
        } else if (cursor.Accept("guide_matrix")) {
            saved->guideMatrix = ReadMatrix(reader, "guide_matrix");
            saved->hasGuideMatrix = true;
        }
    });
    m_saved = std::move(saved);
}

void CreaturesAnim::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    xIo::xSdl::eReader& reader = it.reader;
    if (cursor.Accept("cycle")) {
        LoadCycle(reader);
    } else if (cursor.Accept("anims")) {
        // A list given again replaces the earlier one instead of adding to it.
        m_anims.clear();
        while (!reader.End()) m_anims.emplace_back(reader.GetString());
    } else if (cursor.Accept("offset")) {
        reader >> m_offset;
    } else if (cursor.Accept("min")) {
        reader >> m_min;
    } else if (cursor.Accept("max")) {
        reader >> m_max;
    } else if (cursor.Accept("speed")) {
        reader >> m_speed;
    } else if (cursor.Accept("rand")) {
        // A bare key: its presence switches the option on and no value is read, as with
        // hydrophobia below.
        m_rand = true;
    } else if (cursor.Accept("hydrophobia")) {
        m_hydrophobia = true;
    }
    xEntity::eExtender::LoadIt(it);
}

// Copies the definition's settings only. The phase, pause, guide and saved cycle belong to one
// creature, so a new instance keeps its own and does not share the prototype's guide.
void CreaturesAnim::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const auto* p = dynamic_cast<const CreaturesAnim*>(prototype);
    if (!p || p == this) return;
    m_anims = p->m_anims;
    m_offset = p->m_offset;
    m_min = p->m_min;
    m_max = p->m_max;
    m_speed = p->m_speed;
    m_rand = p->m_rand;
    m_hydrophobia = p->m_hydrophobia;
}

}  // namespace Game::Animation
