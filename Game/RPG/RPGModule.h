#pragma once
// A unit's role-playing module (entity extender "rpgmodule"): its effective statistics, which the
// health and mana maxima follow. So far it answers the neutral statistics of
// EffectorParamsAccess; the unit type's base values, the level growth, the perks and the items
// come with the module's own subsystem. Classes that answer other statistics derive from it and
// share its slot.
#include "Game/Units/EffectorParamsAccess.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class RPGModule : public xEntity::eExtender, public EffectorParamsAccess {
public:
    static constexpr const char* NAME = "rpgmodule";

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new RPGModule; }

    // The entity's module (or a class derived from it), or null.
    static RPGModule* Find(const xEntity::eEntity* entity);
};

}  // namespace Game
