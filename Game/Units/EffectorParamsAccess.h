#pragma once
// The ten statistics of a unit, as everything that contributes to them answers them (the role-
// playing module, the inventory, each item). Damage kinds: 0 hand to hand, 1 distance, 2 magic.
namespace Game {

class EffectorParamsAccess {
public:
    static constexpr int DAMAGE_HAND_TO_HAND = 0;
    static constexpr int DAMAGE_DISTANCE = 1;
    static constexpr int DAMAGE_MAGIC = 2;

    virtual ~EffectorParamsAccess() = default;

    virtual float GetStrength() const = 0;
    virtual float GetAgility() const = 0;
    virtual float GetIntellect() const = 0;
    virtual float GetStamina() const = 0;
    virtual float GetMaxHealth() const = 0;
    virtual float GetMaxMana() const = 0;
    virtual float GetMovement() const = 0;
    virtual float GetDPS(int kind) const = 0;
    virtual float GetDefence(int kind) const = 0;
    virtual float GetFrequencyFactor() const = 0;
};

}  // namespace Game
