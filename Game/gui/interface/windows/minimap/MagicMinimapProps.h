#pragma once
// How wide the minimap draws the spell-range bands: the half-width at a distance r from the caster
// is k * r, kept between the minimum and the maximum half-width. The console command
//
//     zqMagicMinimapProps <k> <minimum> <maximum>
//
// sets all three (16 world units wide strips: "zqMagicMinimapProps 0 8 8"); when one argument is
// no number nothing changes. Display only: free in a multiplayer game.
#include <span>

#include "Game/Utility/ConsoleCommand.h"

namespace Game {

struct MagicMinimapProps {
    static constexpr float DEFAULT_FACTOR = 1.0f;
    static constexpr float DEFAULT_MIN_HALF_WIDTH = 0.0f;
    static constexpr float DEFAULT_MAX_HALF_WIDTH = 1e38f;

    float factor = DEFAULT_FACTOR;
    float minHalfWidth = DEFAULT_MIN_HALF_WIDTH;
    float maxHalfWidth = DEFAULT_MAX_HALF_WIDTH;

    // The process's values.
    static MagicMinimapProps& Current();
    // k * r, raised to the minimum when below it, else lowered to the maximum when above it.
    float HalfWidth(float radius) const;
};

}  // namespace Game

namespace xConsole {

class eAtom_zqMagicMinimapProps : public Utility::eConsoleCommand<3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
