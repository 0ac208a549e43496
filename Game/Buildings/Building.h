#pragma once
// The building extender ("building"): its presence in an entity's table marks the entity as a
// building. So far only what the world model asks of it, its slot index and its name;
// construction, upgrades and guild members come with the buildings themselves.
//
// StaticFastId stays defined in this header: the world model finds the slot without linking the
// buildings' library.
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game {

class Building : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "building";

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new Building; }
};

}  // namespace Game
