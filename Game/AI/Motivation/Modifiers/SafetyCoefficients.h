#pragma once
// The base of the two modifiers that keep a fall-down and a rise coefficient
// ({falldowncoefficient 1.0} {risecoefficient 1.0}): loaded, stored and copied, driving nothing.
// They never agree to leave safety mode.
#include "Game/AI/Motivation/MotivationModifier.h"

namespace Game::AI {

class SafetyCoefficients : public MotivationModifier {
public:
    float FallDown() const { return m_fallDown; }
    float Rise() const { return m_rise; }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

private:
    float m_fallDown = 1.0f;
    float m_rise = 1.0f;
};

}  // namespace Game::AI
