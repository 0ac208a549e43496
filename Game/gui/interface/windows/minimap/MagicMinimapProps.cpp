/*
 * Holds one process-wide set of band width values, which the console command replaces and
 * HalfWidth reads.
 */
#include "Game/gui/interface/windows/minimap/MagicMinimapProps.h"

#include <cmath>

#include "engine/script/Arguments.h"

namespace Game {

MagicMinimapProps& MagicMinimapProps::Current() {
    static MagicMinimapProps props;
    return props;
}

// With factor 1, minimum 5 and maximum 20, radii 3, 12 and 50 give 5, 12 and 20. The minimum is
// tested first, so it wins for small widths even if it exceeds the maximum.
float MagicMinimapProps::HalfWidth(float radius) const {
    const float width = factor * radius;
    if (width < minHalfWidth) return minHalfWidth;
    if (width > maxHalfWidth) return maxHalfWidth;
    return width;
}

}  // namespace Game

namespace xConsole {

int eAtom_zqMagicMinimapProps::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    // Arguments are parsed into locals and stored only once all three have passed, so a bad third
    // one cannot leave a half-changed set. The limits may be infinite, the factor may not.
    float factor = 0.0f;
    float minimum = 0.0f;
    float maximum = 0.0f;
    if (args.size() < 3 || !xScript::GetFloatArgument(factor, args[0], "1") ||
        !xScript::GetFloatArgument(minimum, args[1], "2") || !xScript::GetFloatArgument(maximum, args[2], "3"))
        return 0;
    // A band drawn from numbers that are not finite would cover nothing sensible.
    if (!std::isfinite(factor) || std::isnan(minimum) || std::isnan(maximum)) return 0;
    Game::MagicMinimapProps& props = Game::MagicMinimapProps::Current();
    props.factor = factor;
    props.minHalfWidth = minimum;
    props.maxHalfWidth = maximum;
    return 0;
}

}  // namespace xConsole
