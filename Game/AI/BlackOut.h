#pragma once
// How long a unit stands dazed after a pursuit whose time ran out (entity property "black_out"):
// the attack task holds the unit for `time` seconds, then gives up. A unit whose definition has no
// such property gives up at once; Find answers the shared default (1 second) for it, so callers
// tell the two apart with HasOwn.
//
// Definition: {"black_out" {time 3.0}}. Nothing of it is saved with the unit.
#include "engine/entity/Property.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class BlackOut : public xEntity::eProperty {
public:
    static constexpr const char* NAME = "black_out";
    static constexpr float DEFAULT_TIME = 1.0f;

    // The entity's own property, or the shared default when it has none.
    static const BlackOut& Find(const xEntity::eEntity* entity);
    // Whether the entity's definition gives it a property of its own.
    static bool HasOwn(const xEntity::eEntity* entity);
    static const BlackOut& SharedDefault();

    float time = DEFAULT_TIME;

    const eIR_Info& IR_Info() const override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long flags) const override;
    // The definition's value only: the unit's save carries nothing of it.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    // "time" in seconds, finite and not negative.
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
};

}  // namespace Game
