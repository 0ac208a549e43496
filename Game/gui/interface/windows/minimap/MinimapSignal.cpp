/*
 * Animates and draws a disc that swells and then shrinks around a fixed panel point. Update moves
 * the radius and decides when the signal is finished; GetColour derives the opacity from that
 * radius, and Draw builds the disc from both. The largest radius is read from the tunable at each
 * use, so a change also affects discs already showing.
 */
#include "Game/gui/interface/windows/minimap/MinimapSignal.h"

#include <algorithm>
#include <cmath>

#include "GUI/SystemLevel/Interfaces/RenderInterface.h"
#include "engine/core/SetRegistry.h"

namespace Game {

namespace {

constexpr float kSignalPi = 3.14159265358979f;
constexpr float kSignalStepDegrees = 15.0f;

GUI::FPoint UnitPointAt(float degrees) {
    const float radians = degrees * kSignalPi / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

xSet::eFloat& MaxSignalRadius() { return xSet::RegisterFloat("zqMaxMmapSignalRadius", 50.0f); }

MinimapCircleSignal::MinimapCircleSignal(const xEntity::eEntity* entity, int kind, const GUI::FPoint& centre)
    : MinimapSignal(entity, kind), m_centre(centre) {}

void MinimapCircleSignal::Update(float) {
    const float maximum = MaxSignalRadius().Get();
    if (!m_shrinking) {
        m_radius += RADIUS_STEP;
        if (m_radius > maximum) {
            m_radius = maximum;
            m_shrinking = true;
        }
    } else if (!m_finished) {
        m_radius -= RADIUS_STEP;
        if (m_radius < 0.0f) {
            m_radius = 0.0f;
            m_finished = true;
        }
    }
}

uint32_t MinimapCircleSignal::GetColour() const {
    const float maximum = MaxSignalRadius().Get();
    // A maximum of 0 or less leaves the disc at its faintest rather than dividing by it.
    const float share = maximum > 0.0f ? std::max(1.0f - m_radius / maximum, 0.0f) : 0.0f;
    // The share lies between 0 and 1, so alpha stays within 32 to 192 and fits a byte; radius 25
    // of 50 gives 0.5 * 160 + 32 = 112.
    const auto alpha = static_cast<uint8_t>(static_cast<int>(share * 160.0f + 32.0f));
    return (uint32_t{alpha} << 24) | 0x00FF0000u;
}

void MinimapCircleSignal::Draw(GUI::RenderInterface& render) {
    if (m_finished) return;
    const uint32_t colour = GetColour();
    // Each quad is the centre and three rim points; sx and sy mirror it into another quadrant.
    const auto fan = [&](const GUI::FPoint& a, const GUI::FPoint& b, const GUI::FPoint& c, float sx, float sy) {
        GUI::Quad quad;
        quad.vertices[0] = {m_centre.x, m_centre.y, 0.0f, 0.0f, colour};
        quad.vertices[1] = {m_centre.x + sx * a.x, m_centre.y + sy * a.y, 0.0f, 0.0f, colour};
        quad.vertices[2] = {m_centre.x + sx * b.x, m_centre.y + sy * b.y, 0.0f, 0.0f, colour};
        quad.vertices[3] = {m_centre.x + sx * c.x, m_centre.y + sy * c.y, 0.0f, 0.0f, colour};
        render.DrawQuad(quad);
    };
    // Only the quarter from 90 to 180 degrees is computed, in three steps of 30; the sign pairs
    // below supply the other three.
    float angle = 90.0f;
    GUI::FPoint p0 = UnitPointAt(angle);
    for (int step = 0; step < 3; ++step) {
        const GUI::FPoint p1 = UnitPointAt(angle + kSignalStepDegrees);
        const GUI::FPoint p2 = UnitPointAt(angle + 2.0f * kSignalStepDegrees);
        const GUI::FPoint a{p0.x * m_radius, p0.y * m_radius};
        const GUI::FPoint b{p1.x * m_radius, p1.y * m_radius};
        const GUI::FPoint c{p2.x * m_radius, p2.y * m_radius};
        fan(a, b, c, 1.0f, 1.0f);
        fan(a, b, c, 1.0f, -1.0f);
        fan(a, b, c, -1.0f, -1.0f);
        fan(a, b, c, -1.0f, 1.0f);
        // The last rim point starts the next fan, so neighbours share an edge exactly.
        p0 = p2;
        angle += 2.0f * kSignalStepDegrees;
    }
}

}  // namespace Game
