#pragma once
// The danger reflex: after each rebuild of the safety field (event 7000195) a unit whose place is
// dangerous for its kingdom - the field's value there plus the strength of its own safety emitter
// below 0 - flees into safety mode (unless it is there already, dead, inside a building or in a
// party). It agrees to leave safety mode once that sum is 0 or more; a unit without a kingdom is
// always safe.
#include "Game/AI/Motivation/MotivationModifier.h"

namespace Game::AI {

class SafetyReflex : public MotivationModifier {
public:
    static constexpr const char* NAME = "SafetyReflex";
    static constexpr int EV_FIELD_UPDATED = 7000195;

    SafetyReflex();
    SafetyReflex(const SafetyReflex& other);
    ~SafetyReflex() override;

    std::unique_ptr<MotivationModifier> Clone() const override { return std::make_unique<SafetyReflex>(*this); }
    bool Check() const override;
    const char* TypeName() const override { return NAME; }
    void HandleEvent(const eEvent& event) override;
};

}  // namespace Game::AI
