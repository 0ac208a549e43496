#pragma once
// The ten statistics of a unit, as everything that contributes to them answers them (the role-
// playing module, the inventory, each item). Damage kinds: 0 hand to hand, 1 distance, 2 magic.
//
// Until the stat blocks exist every getter answers the neutral value: 0 for the additive
// statistics, 1 for the two factors (movement and attack frequency).
namespace Game {

class EffectorParamsAccess {
public:
    static constexpr int DAMAGE_HAND_TO_HAND = 0;
    static constexpr int DAMAGE_DISTANCE = 1;
    static constexpr int DAMAGE_MAGIC = 2;

    virtual ~EffectorParamsAccess() = default;

    virtual float GetStrength() const { return 0.0f; }
    virtual float GetAgility() const { return 0.0f; }
    virtual float GetIntellect() const { return 0.0f; }
    virtual float GetStamina() const { return 0.0f; }
    virtual float GetMaxHealth() const { return 0.0f; }
    virtual float GetMaxMana() const { return 0.0f; }
    virtual float GetMovement() const { return 1.0f; }
    virtual float GetDPS(int) const { return 0.0f; }
    virtual float GetDefence(int) const { return 0.0f; }
    virtual float GetFrequencyFactor() const { return 1.0f; }
};

}  // namespace Game
