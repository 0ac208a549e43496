#pragma once
// A unit's speed factor (slowed, hasted, a party's pace) and its moving flag (entity property
// "speed_property"); the mover multiplies its mode speed by the factor, and the animation code
// keeps the rate of the current animation here. Only entities whose definition gives them the
// property hold one of their own; the shared default (not moving, factor 1) stands for the
// others and is never changed.
// A change of the factor tells the entity's mover (OnSpeedChanged), so its current speed follows.
#include "Game/Utility/ISDLSerialized.h"
#include "engine/entity/Property.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class SpeedProperty : public xEntity::eProperty {
public:
    static constexpr const char* NAME = "speed_property";
    // A factor this close to 1 becomes exactly 1.
    static constexpr float SNAP_TO_ONE = 0.01f;

    static SpeedProperty& SharedDefault();
    // The entity's own property, or null.
    static SpeedProperty* Find(const xEntity::eEntity* entity);

    bool moving = false;
    float speedFactor = 1.0f;
    float animationRate = 0.0f;

    const eIR_Info& IR_Info() const override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long flags) const override;
    // Against the default instance: an empty "moving" block while moving, "speed_factor" when it
    // differs by more than 1e-5. The animation rate is not saved.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
};

// Multiplies the entity's own speed factor by x (a result within 0.01 of 1 becomes 1); nothing for
// an entity without its own property.
void ApplySpeedFactor(float x, const xEntity::eEntity* entity);
// The same with a division by x.
void RemoveSpeedFactor(float x, const xEntity::eEntity* entity);

// The once-only application of one source's factor: Apply multiplies it in unless it is already
// applied, Remove divides it out only after an Apply. Saved as "factor" and "is_lock".
class SpeedFactor : public Utility::ISDLSerialized {
public:
    SpeedFactor() = default;
    explicit SpeedFactor(float factor) : m_factor(factor) {}
    void Apply(const xEntity::eEntity* entity);
    void Remove(const xEntity::eEntity* entity);
    bool IsLocked() const { return m_isLock; }
    float Factor() const { return m_factor; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

private:
    bool m_isLock = true;  // true while not applied
    float m_factor = 1.0f;
};

}  // namespace Game
