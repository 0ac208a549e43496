/*
 * Holds one process-wide set of drawing values and the console commands that change them. Each
 * command first marks its result as an error and replaces it with an empty value only once its
 * work is done. Execute returns 0 either way, so the result alone tells success from failure. The
 * near and far scale are only read here, through the flag view's getters.
 */
#include "Game/Flags/FlagPainterSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "Game/Flags/FlagView.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/script/Arguments.h"

namespace Game::Flags {

// The static is built on first use, so callers need no set-up order and share the one object.
FlagPainterSettings& PainterSettings() {
    static FlagPainterSettings settings;
    return settings;
}

namespace {

// Whole numbers below 1e9 in size get one decimal, so 2 gives "2.0". The rest go through %g, which
// prints 0.25 as "0.25" and also takes infinity and NaN.
std::string Number(float value) {
    char text[64];
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e9f)
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    else
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

std::string FlagScaleText() { return "near: " + Number(GetFlagScaleNear()) + " far: " + Number(GetFlagScaleFar()); }

void RegisterFlagPainterSettings() {
    using namespace xConsole;
    Utility::RegisterConsoleCommand<eAtom_zqFlagHiddenAlpha>("zqFlagHiddenAlpha");
    Utility::RegisterConsoleCommand<eAtom_zqFlagManyOffset>("zqFlagManyOffset");
    Utility::RegisterConsoleCommand<eAtom_zqFlagEmoteOffset>("zqFlagEmoteOffset");
    Utility::RegisterConsoleCommand<eAtom_zqFlagScaleValue>("zqFlagScaleValue");
    Utility::RegisterConsoleCommand<eAtom_zqFlagShowSelection>("zqFlagShowSelection");
    Utility::RegisterConsoleCommand<eAtom_zqFlagAnimFrameDelay>("zqFlagAnimFrameDelay");
    Utility::RegisterConsoleCommand<eAtom_zqFlagFadeTime>("zqFlagFadeTime");
}

}  // namespace Game::Flags

namespace xConsole {

namespace {

using Game::Flags::PainterSettings;

// The target is the live setting, so it is written only after both numbers were read and found
// finite; a bad second number leaves the old pair whole. The span must hold at least two values.
bool ReadPair(std::span<const xDda::eValue> args, Vec2& target) {
    float x = 0.0f, y = 0.0f;
    if (!xScript::GetFloatArgument(x, args[0], "1") || !xScript::GetFloatArgument(y, args[1], "2")) return false;
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    target = Vec2(x, y);
    return true;
}

}  // namespace

int eAtom_zqFlagHiddenAlpha::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    float alpha = 0.0f;
    if (!xScript::GetFloatArgument(alpha, args[0], "") || !std::isfinite(alpha)) return 0;
    // Truncated, clamped to a byte and put above white: 0.5 gives 127.5, then 127, so the colour
    // becomes 0x7FFFFFFF.
    const auto byte = static_cast<uint32_t>(std::clamp(static_cast<int>(alpha * 255.0f), 0, 255));
    PainterSettings().hiddenColour = (byte << 24) | 0x00FFFFFFu;
    result = xDda::eValue();
    return 0;
}

int eAtom_zqFlagManyOffset::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    if (ReadPair(args, PainterSettings().manyOffset)) result = xDda::eValue();
    return 0;
}

int eAtom_zqFlagEmoteOffset::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    if (ReadPair(args, PainterSettings().emoteOffset)) result = xDda::eValue();
    return 0;
}

int eAtom_zqFlagScaleValue::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    eWriter(MODE_NORMAL) << Game::Flags::FlagScaleText() << "\n";
    result = xDda::eValue();
    return 0;
}

int eAtom_zqFlagShowSelection::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    PainterSettings().showSelection = !PainterSettings().showSelection;
    result = xDda::eValue();
    return 0;
}

int eAtom_zqFlagAnimFrameDelay::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    float seconds = 0.0f;
    if (!xScript::GetFloatArgument(seconds, args[0], "") || !std::isfinite(seconds)) return 0;
    // The animation frame divides the clock by the delay: under a millisecond counts as one.
    const float ms = std::clamp(seconds * 1000.0f, 1.0f, 1.0e9f);
    // The clamp above keeps the value within int: 0.25 seconds is stored as 250, and 0 or a
    // negative delay as 1.
    PainterSettings().frameDelayMs = static_cast<int>(ms);
    result = xDda::eValue();
    return 0;
}

int eAtom_zqFlagFadeTime::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    float seconds = 0.0f;
    if (!xScript::GetFloatArgument(seconds, args[0], "") || !std::isfinite(seconds)) return 0;
    // Kept in seconds, unlike the frame delay, which is converted to milliseconds.
    PainterSettings().fadeTime = seconds;
    result = xDda::eValue();
    return 0;
}

}  // namespace xConsole
