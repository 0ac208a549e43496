#pragma once
// The extender "buildground" of the invisible dummy a building or sewers leave where they stand:
// it is to flatten the ground under the dummy's zone "build_area". It does not shape the ground
// yet; its presence marks the dummy that carries the copy of the zones.
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game {

class BuildGround : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "buildground";

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new BuildGround; }
};

}  // namespace Game
