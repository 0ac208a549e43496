#pragma once
// A modifier of older definitions: it keeps its two coefficients and does nothing else; a unit
// that lists it never leaves safety mode by the modifiers' vote.
#include "Game/AI/Motivation/Modifiers/SafetyCoefficients.h"

namespace Game::AI::Modifiers {

class SafetyMotivationModifier_SafetyField : public SafetyCoefficients {
public:
    static constexpr const char* NAME = "SafetyMotivationModifier_SafetyField";

    std::unique_ptr<MotivationModifier> Clone() const override {
        return std::make_unique<SafetyMotivationModifier_SafetyField>(*this);
    }
    const char* TypeName() const override { return NAME; }
};

}  // namespace Game::AI::Modifiers
