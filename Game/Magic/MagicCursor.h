#pragma once
// The magic cursor: while a spell is aimed, the mouse cursor shows whether the spell can be cast
// there and what it would cost. The engine cursor "cursor_magic" has a 32 x 32 sprite that is
// redrawn from a row of 32 x 32 glyphs ("/interface/cursor/mcursors.dds", loaded by the scene
// extender "zqcursorloader"): glyph 0 the castable background, 1 the not-castable one, 2 to 11 the
// digits 0 to 9, 12 the thousands separator. Without glyphs nothing is drawn, but the cursor is
// still locked to "cursor_magic".
//
// The price shows in four places, 0 the rightmost: 250 as "250" at places 2, 1, 0; from 1,000 to
// below 100,000 in hundreds with the separator before the last digit (1234 as "1", separator,
// "2"); from 100,000 in thousands followed by the separator (250000 as "250" at places 3, 2, 1,
// the separator at 0); nothing but a 0 for 0.
//
// Everything here is local display: nothing of it reaches the simulation.
#include <array>
#include <memory>
#include <vector>

#include "Game/Utility/ConsoleCommand.h"
#include "engine/geometry/Vec2.h"

namespace StdLib {
class RAWBitmap;
}
namespace xUi::xCursor {
struct eSurface;
}

namespace Game::Magic {

inline constexpr const char* MAGIC_CURSOR = "cursor_magic";
inline constexpr const char* CURSOR_GLYPHS_FILE = "/interface/cursor/mcursors.dds";

enum CursorState : int { CURSOR_CASTABLE = 0, CURSOR_NOT_CASTABLE = 1, CURSOR_UNLOCKED = 2 };

struct CursorGlyph {
    static constexpr int SIZE = 32;
    static constexpr int FIRST_DIGIT = 2;
    static constexpr int SEPARATOR = 12;
    // The glyph's index in the row and the place (0..3) it goes to.
    int glyph = 0;
    int place = 0;
    bool operator==(const CursorGlyph&) const = default;
};

// The glyph image (null until the loader made one) and the drawing's settings.
struct MagicCursorState {
    std::unique_ptr<StdLib::RAWBitmap> glyphs;
    int state = CURSOR_UNLOCKED;
    float number = 0.0f;
    float alphaMultiplier = 2.0f;
    // Top-left corners of the places' glyphs in the sprite, place 0 first.
    std::array<Vec2, 4> digits{Vec2{28.0f, 20.0f}, Vec2{20.0f, 20.0f}, Vec2{12.0f, 20.0f}, Vec2{6.0f, 20.0f}};
};
MagicCursorState& GetMagicCursor();
// Back to the initial state, without glyphs (tests).
void ResetMagicCursor();

void SetCursorState(int state);
// Unlocks the engine cursor; state 2.
void UnlockCursor();
// Outside state 2 a number with the same whole part changes nothing. Otherwise it is stored and,
// outside state 2, drawn (the engine cursor unlocked, then redrawn).
void SetCursorNumber(float number);
// Draws the state's background and the number, then locks the engine cursor to "cursor_magic".
void RedrawCursor();

// The glyphs that show the number, in drawing order.
std::vector<CursorGlyph> PlanCursorNumber(float number);
// Puts a 32 x 32 glyph of the row at (x, y) of the surface, clipped to both; with blending
// out = destination x (1 - source alpha) + source, then the alpha times the multiplier.
void PutCursorGlyph(xUi::xCursor::eSurface& surface, const StdLib::RAWBitmap& glyphs, int glyph, int x, int y,
                    bool blend, float alphaMultiplier);

}  // namespace Game::Magic

namespace xConsole {

// "zqCursorDigit x y step": the places' glyphs at (x + 3 step, y) ... (x, y) for places 0 to 3;
// nothing unless y >= 1 and step >= 1.
class eAtom_zqCursorDigit : public Utility::eConsoleCommand<3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
// "zqCursorAlphaMul m": the numbers' alpha multiplier, when m is above 1.1920929e-7.
class eAtom_zqCursorAlphaMul : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
