#pragma once
// A modifier of older definitions: it keeps its two coefficients and hears the health changes
// (7000335) without acting on them; a unit that lists it never leaves safety mode by the
// modifiers' vote.
#include "Game/AI/Motivation/Modifiers/SafetyCoefficients.h"

namespace Game::AI {

class SafetyMotivationModifier_Health : public SafetyCoefficients {
public:
    static constexpr const char* NAME = "SafetyMotivationModifier_Health";
    static constexpr int EV_HEALTH_CHANGED = 7000335;

    SafetyMotivationModifier_Health() { SetHandler(EV_HEALTH_CHANGED, true); }
    SafetyMotivationModifier_Health(const SafetyMotivationModifier_Health& other) : SafetyCoefficients(other) {
        SetHandler(EV_HEALTH_CHANGED, true);
    }
    ~SafetyMotivationModifier_Health() override { SetHandler(EV_HEALTH_CHANGED, false); }

    std::unique_ptr<MotivationModifier> Clone() const override {
        return std::make_unique<SafetyMotivationModifier_Health>(*this);
    }
    const char* TypeName() const override { return NAME; }
    void HandleEvent(const eEvent&) override {}
};

}  // namespace Game::AI
