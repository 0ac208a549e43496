// The magic cursor: which glyphs show a price, how a glyph is put on the cursor's sprite, when a
// new price is drawn, the glyph image's loading and the two console commands.
#include "Game/Magic/MagicCursor.h"

#include <gtest/gtest.h>

#include "Game/Magic/RegisterMagic.h"
#include "Game/Magic/ZQCursorLoader.h"
#include "StdLibrary/IO/RAWBitmap.h"
#include "engine/script/Console.h"
#include "engine/script/RegisterScript.h"
#include "engine/ui/Cursor.h"
#include "support/SampleData.h"

namespace {

using namespace Game::Magic;
using xUi::xCursor::eSurface;

// Draws prices on the magic cursor's sprite from a made-up glyph strip and reads single pixels
// back. GiveGlyphs installs the strip, SetCursorState picks the background, and SetCursorNumber or
// RedrawCursor puts the glyphs on the sprite. The cursor's settings and the sprites are shared by
// the whole program, so the fixture resets both before and after each test; a number or image left
// behind would change when the next test draws or loads.
constexpr uint32_t CASTABLE = 0xFF00FF00u;
constexpr uint32_t NOT_CASTABLE = 0xFFFF0000u;
// Alpha 0x40 is about a quarter, which gives the blend below its factor of 1 - 0.25.
constexpr uint32_t DIGIT_INK = 0x40202020u;

class MagicCursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetMagicCursor();
        xUi::xCursor::Reset();
        xScript::RegisterScript();
        Game::RegisterMagic();
    }
    void TearDown() override {
        ResetMagicCursor();
        xUi::xCursor::Reset();
    }
    // Backgrounds in one colour each; every digit and the separator transparent but for the ink
    // at its top-left pixel.
    static void GiveGlyphs() {
        // Thirteen glyphs of 32 x 32 side by side: background 0 for castable, 1 for not castable,
        // 2 to 11 for the digits 0 to 9, and 12 for the separator.
        auto glyphs = std::make_unique<StdLib::RAWBitmap>(13 * 32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) glyphs->Pixels()[y * 13 * 32 + x] = x < 32 ? CASTABLE : NOT_CASTABLE;
        for (int glyph = 2; glyph <= 12; ++glyph) glyphs->Pixels()[glyph * 32] = DIGIT_INK;
        GetMagicCursor().glyphs = std::move(glyphs);
    }
    static eSurface& Sprite() { return *xUi::xCursor::Surface(MAGIC_CURSOR); }
    // Drawing locks the surface, so its lock count serves as the number of draws. This lock is not
    // the cursor lock that Locked() reports.
    static int Draws() { return Sprite().locks; }
    static void ExpectChannelsNear(uint32_t actual, uint32_t expected) {
        for (int shift : {24, 16, 8, 0})
            EXPECT_NEAR(static_cast<int>((actual >> shift) & 0xFFu), static_cast<int>((expected >> shift) & 0xFFu), 1)
                << std::hex << actual << " " << expected;
    }
};

TEST_F(MagicCursorTest, ThePriceShowsInFourPlaces) {
    struct Case {
        float number;
        std::vector<CursorGlyph> glyphs;  // digit d is glyph d + 2; the separator 12
    };
    // Each pair is a glyph and its place, place 0 being the rightmost. From 1000 on the price is
    // shown in thousands: 1234 gives 1, separator, 2, and the 34 is dropped. 250000 fills all four
    // places, with the separator last at place 0. The lists are compared in order, so the order in
    // which the glyphs are planned counts too.
    const std::vector<Case> cases = {
        {250.0f, {{4, 2}, {7, 1}, {2, 0}}},
        {1234.0f, {{3, 2}, {12, 1}, {4, 0}}},
        {250000.0f, {{4, 3}, {7, 2}, {12, 0}, {2, 1}}},
        {0.0f, {{2, 0}}},
        {12.9f, {{3, 1}, {4, 0}}},
        {7.0f, {{9, 0}}},
        {1000.0f, {{3, 2}, {12, 1}, {2, 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(PlanCursorNumber(c.number), c.glyphs) << c.number;
}

TEST_F(MagicCursorTest, TheSpriteGetsTheBackgroundAndTheBlendedDigits) {
    GiveGlyphs();
    GetMagicCursor().alphaMultiplier = 0.5f;
    SetCursorState(CURSOR_CASTABLE);
    SetCursorNumber(7.0f);
    EXPECT_EQ(xUi::xCursor::Locked(), MAGIC_CURSOR);
    EXPECT_EQ(Sprite().At(0, 0), CASTABLE) << "the background is copied";
    // One pixel left of place 0, which starts at x 28: outside a digit the alpha multiplier does
    // not apply.
    EXPECT_EQ(Sprite().At(27, 20), CASTABLE);
    // destination x (1 - 0.25) + source, then the alpha halved.
    ExpectChannelsNear(Sprite().At(28, 20), 0x7F20DF20u);
    // For green, 255 x 0.75 + 32 is about 223, or 0xDF; alpha comes to 191 + 64 = 255 and is then
    // halved to 0x7F.
    ExpectChannelsNear(Sprite().At(29, 20), 0x7F00FF00u);  // transparent ink still takes the multiplier
    EXPECT_FALSE(Sprite().locked) << "released after drawing";

    SetCursorState(CURSOR_NOT_CASTABLE);
    RedrawCursor();
    EXPECT_EQ(Sprite().At(0, 0), NOT_CASTABLE);
}

TEST_F(MagicCursorTest, OnlyANewWholePartRedrawsAndTheUnlockedCursorOnlyKeepsTheNumber) {
    GiveGlyphs();
    SetCursorState(CURSOR_CASTABLE);
    SetCursorNumber(12.2f);
    const int draws = Draws();
    SetCursorNumber(12.9f);
    EXPECT_EQ(Draws(), draws);
    // A number with the same whole part is not even stored, so the kept value stays 12.2.
    EXPECT_FLOAT_EQ(GetMagicCursor().number, 12.2f);
    SetCursorNumber(13.0f);
    EXPECT_EQ(Draws(), draws + 1);

    UnlockCursor();
    EXPECT_EQ(xUi::xCursor::Locked(), "");
    SetCursorNumber(250.0f);
    EXPECT_EQ(Draws(), draws + 1) << "unlocked: stored, not drawn";
    EXPECT_FLOAT_EQ(GetMagicCursor().number, 250.0f);
    SetCursorState(CURSOR_CASTABLE);
    RedrawCursor();
    EXPECT_EQ(Draws(), draws + 2);
    EXPECT_NE(Sprite().At(12, 20), CASTABLE) << "the 2 of 250 at place 2";
}

TEST_F(MagicCursorTest, GlyphsLoadOnceAndAMissingImageDrawsNothing) {
    ZQCursorLoader::LoadGlyphs();  // nothing mounted: no such file
    ASSERT_NE(GetMagicCursor().glyphs, nullptr);
    EXPECT_TRUE(GetMagicCursor().glyphs->Empty());
    SetCursorState(CURSOR_CASTABLE);
    RedrawCursor();
    EXPECT_EQ(Draws(), 0);
    EXPECT_EQ(xUi::xCursor::Locked(), MAGIC_CURSOR) << "locked all the same";

    // Drops the empty image, so that the next load starts afresh with the sample data mounted.
    ResetMagicCursor();
    ASSERT_TRUE(TestSupport::MountSampleData());
    ZQCursorLoader::LoadGlyphs();
    ASSERT_FALSE(GetMagicCursor().glyphs->Empty());
    EXPECT_EQ(GetMagicCursor().glyphs->Width(), 13 * 32);
    const StdLib::RAWBitmap* loaded = GetMagicCursor().glyphs.get();
    ZQCursorLoader::LoadGlyphs();
    EXPECT_EQ(GetMagicCursor().glyphs.get(), loaded) << "once";
}

TEST_F(MagicCursorTest, TheConsoleMovesTheDigitsAndSetsTheAlphaMultiplier) {
    const auto initial = GetMagicCursor().digits;
    // The arguments are the leftmost x, the y and the step between places. A step of 0 or below
    // and a y of 0 are refused, and the places stay as they were.
    for (const char* refused : {"zqCursorDigit 10 20 0", "zqCursorDigit 10 0 5", "zqCursorDigit 10 20 -3"}) {
        xConsole::ExecString(refused);
        EXPECT_EQ(GetMagicCursor().digits, initial) << refused;
    }
    xConsole::ExecString("zqCursorDigit 4 18 7");
    // Place 0 lies three steps right of the given x: 4 + 3 x 7 = 25.
    EXPECT_EQ(GetMagicCursor().digits, (std::array<Vec2, 4>{Vec2(25.0f, 18.0f), Vec2(18.0f, 18.0f), Vec2(11.0f, 18.0f), Vec2(4.0f, 18.0f)}));
    // Three steps added to this x go far beyond the range of an int, yet the place must come out
    // at the limit of 64.
    xConsole::ExecString("zqCursorDigit 2147483647 2147483647 2147483647");
    EXPECT_EQ(GetMagicCursor().digits[0], Vec2(64.0f, 64.0f)) << "held near the sprite";

    for (const char* refused : {"zqCursorAlphaMul 0", "zqCursorAlphaMul -1", "zqCursorAlphaMul inf"}) {
        xConsole::ExecString(refused);
        EXPECT_EQ(GetMagicCursor().alphaMultiplier, 2.0f) << refused;
    }
    xConsole::ExecString("zqCursorAlphaMul 1.5");
    EXPECT_EQ(GetMagicCursor().alphaMultiplier, 1.5f);
}

}  // namespace
