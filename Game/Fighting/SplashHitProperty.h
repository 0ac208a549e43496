#pragma once
// The effect a unit shows where it is hit (entity property "splash_hit"): an effect entity and the
// bone it is spawned on, "blood_splash" at "chest_fx_point" unless the definition says otherwise.
// An entity without the property shares the default instance.
//
//     {properties {"splash_hit" {name "green_splash"} {place "chest_fx_point"}}}
//
// An empty name or place shows nothing.
#include "engine/core/Tag.h"
#include "engine/entity/Property.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class SplashHitProperty : public xEntity::eProperty {
public:
    static constexpr const char* NAME = "splash_hit";

    // The instance of every entity that has none of its own.
    static SplashHitProperty& SharedDefault();
    // The entity's own property, else the shared default.
    static const SplashHitProperty& Of(const xEntity::eEntity* entity);

    eTag effect{"blood_splash"};
    eTag place{"chest_fx_point"};

    const eIR_Info& IR_Info() const override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long flags) const override;
};

// What the damage application does for a hit that lands on a unit: with positive damage, the
// unit's splash effect is spawned on its place bone and hung there (nothing for healing, or an
// empty effect or place). The effect entity, or null.
xEntity::eEntity* ShowSplashHit(xEntity::eEntity* unit, float targetDamage);

}  // namespace Game
