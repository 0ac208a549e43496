#pragma once
// The health reflex: when the unit's health drops to "health_percent" of its maximum or below, it
// flees into safety mode (unless it is there already, dead, inside a building or in a party); it
// agrees to leave safety mode from 95 % health on.
//
// Definition: {"HealthReflex" {health_percent 40.0}}. Without "health_percent" the threshold is 0
// (the reflex never fires on a living unit) and a warning says so.
#include "Game/AI/Motivation/MotivationModifier.h"

namespace Game::AI {

class HealthReflex : public MotivationModifier {
public:
    static constexpr const char* NAME = "HealthReflex";
    // The health, in percent of the maximum, from which the unit may leave safety mode.
    static constexpr float RECOVERED_PERCENT = 95.0f;

    HealthReflex();
    HealthReflex(const HealthReflex& other);
    ~HealthReflex() override;

    std::unique_ptr<MotivationModifier> Clone() const override { return std::make_unique<HealthReflex>(*this); }
    bool Check() const override;
    const char* TypeName() const override { return NAME; }
    float HealthPercent() const { return m_healthPercent; }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    void HandleEvent(const eEvent& event) override;

private:
    // The owner's health in percent of its maximum; false without a health extender.
    bool OwnerHealthPercent(float& percent) const;

    float m_healthPercent = 0.0f;
    bool m_hasHealthPercent = false;
};

}  // namespace Game::AI
