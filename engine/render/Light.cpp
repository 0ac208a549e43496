/*
 * Keeps the scene's light records in one function-local array and hands out pointers into it; only
 * a changed colour on light 2 is announced.
 */
#include "engine/render/Light.h"

#include "engine/core/Event.h"

namespace xRender::xLight {

namespace {
std::array<eLight, COUNT>& Lights() {
    static std::array<eLight, COUNT> lights{eLight(0), eLight(1), eLight(2), eLight(3)};
    return lights;
}
}  // namespace

void eLight::Color(const eColor& color) {
    // Without this early return, writing an unchanged colour to light 2 would send the event
    // again.
    if (color == m_color) return;
    m_color = color;
    if (m_index == 2) eEvent(EV_LIGHTS_CHANGED).Send();
}

eLight* Get(int index) {
    if (index < 0 || index >= COUNT) return nullptr;
    return &Lights()[static_cast<size_t>(index)];
}

void Reset() {
    // Assigns over the existing elements, so pointers handed out by Get stay valid.
    for (int i = 0; i < COUNT; ++i) Lights()[static_cast<size_t>(i)] = eLight(i);
}

}  // namespace xRender::xLight
