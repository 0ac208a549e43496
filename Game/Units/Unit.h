#pragma once
// The unit extender ("unit"): its presence in an entity's table marks the entity as a unit. So far
// only what the world model asks of it, its slot index and its name; the unit itself (its
// owner building, its cards, entering buildings) comes with the units.
//
// StaticFastId stays defined in this header: the observers find the slot without linking the
// units' own code.
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game {

class Unit : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "unit";
    // Sent by a unit: it appeared (its spawn), and it is gone (its removal or death).
    static constexpr int EV_UNIT_APPEARED = 7000344;
    static constexpr int EV_UNIT_GONE = 7000346;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new Unit; }
};

}  // namespace Game
