#pragma once
// A circle layout around the given point: the first slot at the start angle (0 to the right of
// the centre, positive angles upwards on screen), the others at equal steps, counter-clockwise
// unless `clockwise`. The circle's radius is one less than the inner radius.
#include "Game/gui/dynamic/ControlsLayout.h"

namespace GUI::Dynamic {

class RadialLayout : public ControlsLayout {
public:
    static constexpr float kRadiansPerDegree = 0.017453292f;

    RadialLayout(float startAngle, float innerRadius, bool clockwise)
        : m_startAngle(startAngle), m_innerRadius(innerRadius), m_clockwise(clockwise) {}
    void Arrange(LayoutSlots& slots, int x, int y) override;

private:
    float m_startAngle;
    float m_innerRadius;
    bool m_clockwise;
};

}  // namespace GUI::Dynamic
