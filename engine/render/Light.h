#pragma once
// The scene's lights, as far as the game reads and writes them: a colour of four floats (red,
// green, blue, alpha) per light. Light 0 is the one the highlighting fades; light 2 gives the
// scene's base colour, so a change of its colour sends event 13090 (the game then works its
// highlight colour out again). Nothing is lit: the colours are records the tests read.
#include <array>

namespace xRender::xLight {

constexpr int EV_LIGHTS_CHANGED = 13090;
// Lights 0 .. COUNT - 1 exist; the level files carry no lights, so they start white.
constexpr int COUNT = 4;

struct eColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    bool operator==(const eColor&) const = default;
};

class eLight {
public:
    explicit eLight(int index) : m_index(index) {}
    int Index() const { return m_index; }
    const eColor& Color() const { return m_color; }
    // Sets the colour; light 2 sends 13090 when it changed.
    void Color(const eColor& color);

private:
    int m_index;
    eColor m_color;
};

// The light of that index, or null outside 0 .. COUNT - 1.
eLight* Get(int index);
// Every light white again, without events (tests).
void Reset();

}  // namespace xRender::xLight
