#pragma once
// The record of a unit's statistics: the same layout in a unit type's base values, an item's or a
// perk's bonuses and a unit's effective values. Additive statistics (strength to maximum mana,
// damage per second and defence) combine by addition with 0 as neutral; movement and the attack
// frequency are factors with 1 as neutral.
//
// The two four-value sets (hand to hand, then distance: "da", "de") belong to the fighting code;
// a set marked angular holds radians and reads degrees from game data.
#include <array>

namespace Game {

struct StatSet {
    // Degrees to radians in single precision.
    static constexpr float DEGREE = 0.017453292f;

    float h2hDa = 1.0f;
    float h2hDe = 2.0f;
    float dstDa = 10.0f;
    float dstDe = 15.0f;
    bool angular = false;

    // A value read from game data: converted when the set is angular.
    float FromData(float value) const { return angular ? value * DEGREE : value; }
};

struct StatBlock {
    static constexpr int DAMAGE_KINDS = 3;

    float strength = 0.0f;
    float agility = 0.0f;
    float intellect = 0.0f;
    float stamina = 0.0f;
    float maxHealth = 0.0f;
    float maxMana = 0.0f;
    float movement = 1.0f;
    std::array<float, DAMAGE_KINDS> dps{};
    std::array<float, DAMAGE_KINDS> defence{};
    float frequencyFactor = 1.0f;
    StatSet angle;
    StatSet distance;
    float searchMinDistance = 0.0f;
    float searchMaxDistance = 0.0f;

    // Additive statistics 0, factors 1; the angle set's four values are scaled into radians (on
    // every call, whatever its flag was) and it becomes angular. The distance set and the two
    // search distances stay.
    void ResetValues();
    // The block of a fresh record: the sets at 1, 2, 10, 15 (not angular), then ResetValues.
    static StatBlock TableDefault();
};

}  // namespace Game
