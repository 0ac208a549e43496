#pragma once
// An ambient creature (extender "creatures_anim"): it idles for a random pause, then walks along a
// trajectory, again and again. The trajectory is an animation of a guide entity ("traectory") the
// creature spawns beside itself when it is created: the animation moves the guide's bone
// "traectory_point", and the creature copies that bone's placement every tick, standing on the
// ground plus its offset. The guide's animation ends come back through its "anim_notifier". Only
// in game mode; the random pauses, turns and trajectories are drawn from the shared generator.
//
//     {"creatures_anim" {anims "hop" "circle"} {offset 0.05} {min 1.0} {max 2.0} {speed 1.0} {rand} {hydrophobia}}
//
// The guide is never saved; it is deleted with the creature. A creature whose cycle has begun saves
// where it stands in it, so that a restored one goes on as the saved one would have, drawing
// nothing to begin anew: the phase, the pause left, its own placement (a walk leaves it mirrored,
// which the entity block's heading loses), its own animators (exactly, as the engine saves
// others'), and while it moves the guide's trajectory animator and the placement the guide set out
// from. The guide is spawned afresh at the restore and takes them back.
//
//     {cycle {phase 1} {pause_left 0.0} {matrix 1 0 0 0 -1 0 0 0 1 31.5 41.0 2.0}
//            {animators {animator "walk" ...}}
//            {trajectory {animator "hop" {time 1200.0} {speed 1.0} {end "TRA_FINISHED"}}}
//            {guide_matrix 1 0 0 0 1 0 0 0 1 30.5 41.0 2.0}}
//
// A cycle without its phase, pause left or matrix (the game always writes them), or naming among
// its animators a clip the creature lacks, is refused (EFormat naming the file, the line and the
// block). Older saves lack the block: their creatures begin a new cycle.
#include <memory>
#include <vector>

#include "engine/core/SoftLink.h"
#include "engine/core/Tag.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game::Animation {

class CreaturesAnim : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "creatures_anim";
    enum ePhase { Waiting = 0, Moving = 1, IdleEnded = 2, MoveEnded = 3, NewCycle = 4 };

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new CreaturesAnim; }

    CreaturesAnim();
    ~CreaturesAnim() override;

    void OnNotify(xEntity::eNotify& notify) override;
    void OnNotifyScript(const xEntity::eNotifyScript& notify) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

    int Phase() const { return m_phase; }
    float PauseLeft() const { return m_pauseLeft; }
    xEntity::eEntity* Guide() const { return m_guide.Get(); }
    const std::vector<eTag>& Anims() const { return m_anims; }

private:
    struct SavedCycle;

    void Created();
    void StoreCycle(xIo::xSdl::eWriter& writer) const;
    void LoadCycle(xIo::xSdl::eReader& reader);
    // Puts back the animators and the guide's placement of a loaded cycle (at the spawn, once the
    // guide exists).
    void RestoreCycle();
    void Cycle(float seconds);
    void StartIdle();
    void Move();

    std::vector<eTag> m_anims;
    float m_offset = 0.0f;
    float m_min = 1.0f;
    float m_max = 2.0f;
    float m_pauseLeft = 0.0f;
    int m_phase = NewCycle;
    float m_speed = 1.0f;
    bool m_rand = false;
    bool m_hydrophobia = false;
    eSoftLink<xEntity::eEntity> m_guide;
    std::unique_ptr<SavedCycle> m_saved;
};

}  // namespace Game::Animation
