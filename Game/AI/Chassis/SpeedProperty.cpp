/*
 * Multiplies and restores the speed factor that an entity's own SpeedProperty holds, and copies
 * that property from its prototype. Both public speed functions go through Scale, which leaves an
 * entity without the property untouched.
 */
#include "Game/AI/Chassis/SpeedProperty.h"

#include <cmath>

#include "Game/EntityExtenders/ExtenderRegistration.h"

namespace Game {

namespace {

void Scale(const xEntity::eEntity* entity, float factor) {
    SpeedProperty* own = SpeedProperty::Find(entity);
    if (!own) return;
    own->speedFactor *= factor;
    // Applying 1.1 and then removing it multiplies by 1.1 and 1/1.1, which in float may miss 1 by
    // a hair; the snap keeps such remainders from piling up.
    if (std::fabs(own->speedFactor - 1.0f) < SpeedProperty::SNAP_TO_ONE) own->speedFactor = 1.0f;
}

}  // namespace

SpeedProperty& SpeedProperty::SharedDefault() {
    static SpeedProperty shared;
    return shared;
}

SpeedProperty* SpeedProperty::Find(const xEntity::eEntity* entity) { return Utility::FindProperty<SpeedProperty>(entity); }

const xEntity::eProperty::eIR_Info& SpeedProperty::IR_Info() const { return Utility::PropertyRecord<SpeedProperty>(); }

void SpeedProperty::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eProperty::MakeInstance(prototype, flags);
    // A prototype of another type leaves the three fields as they are.
    if (const auto* p = dynamic_cast<const SpeedProperty*>(prototype); p && p != this) {
        moving = p->moving;
        speedFactor = p->speedFactor;
        animationRate = p->animationRate;
    }
}

eResource* SpeedProperty::NewObject(unsigned long) const { return new SpeedProperty; }

void ApplySpeedFactor(float x, const xEntity::eEntity* entity) { Scale(entity, x); }
void RemoveSpeedFactor(float x, const xEntity::eEntity* entity) { Scale(entity, 1.0f / x); }

}  // namespace Game
