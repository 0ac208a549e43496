/*
 * Places slots around a circle by stepping an angle, centring each control on its point.
 */
#include "Game/gui/dynamic/RadialLayout.h"

#include <cmath>

namespace GUI::Dynamic {

void RadialLayout::Arrange(LayoutSlots& slots, int x, int y) {
    if (slots.empty()) return;
    const float radius = m_innerRadius - 1.0f;
    // Gaps take a step as well: with four slots the step is a quarter turn, about 1.57 radians.
    float step = 6.2831855f / static_cast<float>(slots.size());
    if (m_clockwise) step = -step;
    float angle = m_startAngle;
    for (const auto& slot : slots) {
        const int w = slot->GetWidth();
        const int h = slot->GetHeight();
        slot->SetInt("left", x + static_cast<int>(std::trunc(std::cos(angle) * radius)) - w / 2);
        slot->SetInt("top", y - static_cast<int>(std::trunc(std::sin(angle) * radius)) - h / 2);
        angle += step;
    }
}

}  // namespace GUI::Dynamic
