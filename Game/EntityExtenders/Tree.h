#pragma once
// A tree that can be felled (entity extender "tree_extender"). FallDown tips the tree's pillar
// physics over - away from the notifying script's "position" when it gives one, else in a direction
// drawn from the synchronised generator - and schedules the tree's soft deletion. When the physics
// reports "fallen", the tree is marked fallen, its fall effect is spawned on the ground where it
// stands, and it fades out over `fadetime` seconds and goes.
//
//     {extenders {"tree_extender" {fadetime 1.0} {fx "tree_fall_dust"}}} {physics {pillar}}
//
// Saved: {fallen true} when it differs from the definition. The script function "ZQ_Fall" fells
// the tree; the scene function "ZQ_Fallen" asks whether it lies.
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/entity/RawId.h"

namespace Game::Nature {

class Tree : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "tree_extender";

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }

    // The name of the script notification that ends the fall, registered at load time.
    static void RegisterFallenName();

    // Fells the tree; a tree without pillar physics stays standing.
    void FallDown();
    bool Fallen() const { return m_fallen; }
    float FadeTime() const { return m_fadeTime; }
    const xEntity::xRaw::eId& Fx() const { return m_fx; }

    void OnNotify(xEntity::eNotify& notify) override;
    void OnNotifyScript(const xEntity::eNotifyScript& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long) const override { return new Tree; }

private:
    bool m_fallen = false;
    float m_fadeTime = 0.0f;
    xEntity::xRaw::eId m_fx;
};

}  // namespace Game::Nature
