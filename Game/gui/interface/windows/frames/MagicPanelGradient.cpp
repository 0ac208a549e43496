/*
 * Computes the tint of unavailable spell icons from a shared list of colour stops. The console
 * command checks its arguments and appends to the single instance through AddStop; the panel later
 * calls Gradient, which picks two stops, converts them to hue, saturation and value, blends them
 * and writes the result as hexadecimal text. Stops stay in the order they were added and are never
 * sorted, so the search in Gradient relies on rising positions.
 */
#include "Game/gui/interface/windows/frames/MagicPanelGradient.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/ConsoleWriter.h"
#include "engine/script/Arguments.h"

namespace Game::Ui {

namespace {

constexpr float GREY_EPSILON = 0.00000012f;
constexpr float MAX_EPSILON = 0.00001f;

struct Hsv {
    float hue = 0.0f, saturation = 0.0f, value = 0.0f;
};

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Hue is scaled to 0..1, with red at 0, green at 1/3 and blue at 2/3. Greys have no hue and return
// early with hue and saturation 0, which also avoids dividing by a zero span.
Hsv ToHsv(float red, float green, float blue) {
    const float high = std::max({red, green, blue});
    const float low = std::min({red, green, blue});
    Hsv hsv;
    hsv.value = high;
    const float span = high - low;
    if (span < GREY_EPSILON) return hsv;
    hsv.saturation = high > 0.0f ? span / high : 0.0f;
    float hue;
    if (std::fabs(red - high) < MAX_EPSILON)
        hue = (green - blue) / span;
    else if (std::fabs(green - high) < MAX_EPSILON)
        hue = 2.0f + (blue - red) / span;
    else
        hue = 4.0f + (red - green) / span;
    hue /= 6.0f;
    // Reds leaning to blue come out negative and are wrapped: red 1, green 0, blue 0.5 gives -0.5
    // / 6, which becomes about 0.917.
    if (hue < 0.0f) hue += 1.0f;
    hsv.hue = hue;
    return hsv;
}

void FromHsv(const Hsv& hsv, float& red, float& green, float& blue) {
    if (hsv.saturation <= 0.0f) {
        red = green = blue = hsv.value;
        return;
    }
    float sector = hsv.hue * 6.0f;
    // Hue 1 is the same red as hue 0; without this step it would give index 6 and land in the
    // default case, meant for sector 5.
    if (std::fabs(sector - 6.0f) < MAX_EPSILON || sector >= 6.0f) sector = 0.0f;
    const int index = static_cast<int>(std::floor(sector));
    const float fraction = sector - static_cast<float>(index);
    const float v = hsv.value;
    const float p = v * (1.0f - hsv.saturation);
    const float q = v * (1.0f - hsv.saturation * fraction);
    const float t = v * (1.0f - hsv.saturation * (1.0f - fraction));
    switch (index) {
        case 0: red = v, green = t, blue = p; break;
        case 1: red = q, green = v, blue = p; break;
        case 2: red = p, green = v, blue = t; break;
        case 3: red = p, green = q, blue = v; break;
        case 4: red = t, green = p, blue = v; break;
        default: red = v, green = p, blue = q; break;
    }
}

}  // namespace

MagicPanelGradient& MagicPanelGradient::Instance() {
    static MagicPanelGradient gradient;
    return gradient;
}

bool MagicPanelGradient::AddStop(int red, int green, int blue, int alpha, float positionPercent) {
    // The stop array has a fixed size, so a full one is refused before anything is written.
    if (m_stops.Size() >= MAX_STOPS) return false;
    GradientStop stop;
    stop.red = Clamp01(static_cast<float>(red) / 255.0f);
    stop.green = Clamp01(static_cast<float>(green) / 255.0f);
    stop.blue = Clamp01(static_cast<float>(blue) / 255.0f);
    stop.alpha = Clamp01(static_cast<float>(alpha) / 255.0f);
    // A position that is not a number counts as 0.
    stop.position = std::isfinite(positionPercent) ? std::clamp(positionPercent, 0.0f, 100.0f) / 100.0f : 0.0f;
    m_stops.Add(stop);
    return true;
}

// With red at 0 % and green at 100 %, Gradient(0.25) gives p = 0.75; the hue becomes 1/3 * 0.75 =
// 0.25, sector 1.5, and the text is "0xff7fff00".
std::string MagicPanelGradient::Gradient(float t) const {
    const float p = Clamp01(1.0f - t);
    GradientStop start, end;
    // Ends on the first stop at or past p and the one before it. If p lies before the first stop,
    // both ends are that stop and its plain colour results; if p lies past the last, the final
    // pair is kept. Without stops both keep their white defaults.
    for (int i = 0; i < m_stops.Size(); ++i) {
        start = i == 0 ? m_stops[0] : m_stops[i - 1];
        end = m_stops[i];
        if (m_stops[i].position >= p) break;
    }
    const Hsv a = ToHsv(start.red, start.green, start.blue);
    const Hsv b = ToHsv(end.red, end.green, end.blue);
    Hsv mixed;
    // The blend runs straight between the two numbers and not the shorter way round the colour
    // circle: halfway from 0.9 to 0.1 is 0.5.
    mixed.hue = a.hue + (b.hue - a.hue) * p;
    mixed.hue -= std::floor(mixed.hue);
    mixed.saturation = a.saturation + (b.saturation - a.saturation) * p;
    mixed.value = a.value + (b.value - a.value) * p;
    float red, green, blue;
    FromHsv(mixed, red, green, blue);
    const float alpha = start.alpha + (end.alpha - start.alpha) * p;
    // Clamping keeps each channel at two hex digits, so the text needs 11 bytes with its
    // terminator. Fractions are cut off: 0.5 gives 127.
    auto byte = [](float value) { return static_cast<unsigned>(Clamp01(value) * 255.0f); };
    char text[16];
    std::snprintf(text, sizeof text, "0x%02x%02x%02x%02x", byte(alpha), byte(red), byte(green), byte(blue));
    return text;
}

void RegisterMagicPanelCommands() { Utility::RegisterConsoleCommand<xConsole::eAtom_zqMagicPanelColor>("zqMagicPanelColor"); }

}  // namespace Game::Ui

namespace xConsole {

// Nothing is added until all five arguments have been accepted. Numbers outside the range are not
// refused here, since AddStop clamps them.
int eAtom_zqMagicPanelColor::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    int colour[4] = {};
    float position = 0.0f;
    for (int i = 0; i < 4; ++i)
        if (!xScript::GetIntArgument(colour[i], args[i], std::to_string(i + 1))) return 0;
    if (!xScript::GetFloatArgument(position, args[4], "5")) return 0;
    Game::Ui::MagicPanelGradient& gradient = Game::Ui::MagicPanelGradient::Instance();
    if (!gradient.AddStop(colour[0], colour[1], colour[2], colour[3], position))
        eWriter(1) << "zqMagicPanelColor exeed limit=" << Game::Ui::MagicPanelGradient::MAX_STOPS << endl;
    return 0;
}

}  // namespace xConsole
