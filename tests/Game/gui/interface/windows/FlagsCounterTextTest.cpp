// The flags counter's colour: green when none is placed, red at the limit, yellow above it, and a
// byte whose product is out of range (or not a number, at a limit of 0) is 255.
#include "Game/gui/interface/windows/FlagsCounterText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(FlagsCounterText, TheColourRunsFromGreenToRedAndSaturatesToYellow) {
    const struct {
        int placed, limit;
        uint32_t color;
    } cases[] = {{0, 20, 0xFF00FF00u}, {20, 20, 0xFFFF0000u}, {21, 20, 0xFFFFFF00u}, {5, 20, 0xFF7FBF00u}};
    for (const auto& c : cases) EXPECT_EQ(Game::Ui::FlagsCounterColor(c.placed, c.limit), c.color) << c.placed;
    EXPECT_EQ(Game::Ui::FlagsCounterText(0, 20), "<0xff00ff00>0</>");
    EXPECT_EQ(Game::Ui::FlagsCounterText(20, 20), "<0xffff0000>20</>");
}

TEST(FlagsCounterText, BytesOutOfRangeBecome255) {
    EXPECT_EQ(Game::Ui::ScaleColor(0xFF00FF00u, -0.5f), 0xFF00FF00u) << "a negative product; 0 stays 0";
    EXPECT_EQ(Game::Ui::ScaleColor(0x01020304u, 2.0f), 0x02040608u);
    EXPECT_EQ(Game::Ui::ScaleColor(0x80808080u, 3.0f), 0xFFFFFFFFu);
    EXPECT_EQ(Game::Ui::ScaleColor(0xFF00FF00u, std::numeric_limits<float>::quiet_NaN()), 0xFFFFFFFFu);
    EXPECT_EQ(Game::Ui::FlagsCounterColor(0, 0), 0xFFFFFFFFu) << "a limit of 0 gives no number: white, no fault";
}

}  // namespace
