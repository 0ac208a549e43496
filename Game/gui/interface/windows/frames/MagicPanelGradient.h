#pragma once
// The tint of the magic panel's unavailable spell icons: a gradient of at most 10 colour stops
// that the console command "zqMagicPanelColor r g b a position%" appends to (presentation only;
// the stops live as long as the process). Gradient(t) blends, in hue, saturation and value, the
// stops around 1 - t by that global position; without stops every tint is opaque white.
//
//     zqMagicPanelColor 255 0 0 255 0.0      // red at 0 %
//     zqMagicPanelColor 0 255 0 255 100.0    // green at 100 %: Gradient(0.5) is yellow
#include <string>

#include "Game/Utility/ConsoleCommand.h"
#include "StdLibrary/Std/StackArray.h"

namespace Game::Ui {

struct GradientStop {
    float red = 1.0f, green = 1.0f, blue = 1.0f, alpha = 1.0f;
    float position = 0.0f;
};

class MagicPanelGradient {
public:
    static constexpr int MAX_STOPS = 10;

    static MagicPanelGradient& Instance();

    // Appends a stop: colour values 0..255 clamped and scaled to 0..1, the position in percent
    // clamped to 0..100; false (nothing added) with 10 stops present.
    bool AddStop(int red, int green, int blue, int alpha, float positionPercent);
    void Clear() { m_stops.Clear(); }
    int Count() const { return m_stops.Size(); }

    // "0xAARRGGBB" of the colour at 1 - t.
    std::string Gradient(float t) const;

private:
    StackArray<GradientStop, MAX_STOPS> m_stops;
};

// Registers the console command "zqMagicPanelColor".
void RegisterMagicPanelCommands();

}  // namespace Game::Ui

namespace xConsole {

class eAtom_zqMagicPanelColor : public Utility::eConsoleCommand<5> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
