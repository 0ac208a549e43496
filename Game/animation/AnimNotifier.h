#pragma once
// On a creature's guide (extender "anim_notifier"): passes the guide's animation ends to the
// creature that spawned it, found by its id.
#include "engine/core/ObjectId.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game::Animation {

class AnimNotifier : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "anim_notifier";

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new AnimNotifier; }

    void OnNotify(xEntity::eNotify& notify) override;
    void OnNotifyScript(const xEntity::eNotifyScript& notify) override;

    eEntityObjectId creature;
};

}  // namespace Game::Animation
