/*
 * Draws the aiming cursor's sprite from a row of glyphs and locks or unlocks the engine cursor.
 * The functions share one MagicCursorState: the setters and console commands change it, and
 * RedrawCursor hands it to DrawCursor, which puts down the background and then the glyphs
 * PlanCursorNumber chose. SetCursorState only stores its value, so a new background needs a
 * RedrawCursor; SetCursorNumber does not reach it when the whole part is unchanged.
 */
#include "Game/Magic/MagicCursor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "StdLibrary/IO/RAWBitmap.h"
#include "engine/script/Arguments.h"
#include "engine/ui/Cursor.h"

namespace Game::Magic {

namespace {

constexpr float ALPHA_EPSILON = 1.1920929e-7f;
constexpr int PLACES = 4;

struct CursorColor {
    float a, r, g, b;
};

CursorColor Unpack(uint32_t pixel) {
    auto channel = [&](int shift) { return static_cast<float>((pixel >> shift) & 0xFFu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// Blending and the alpha multiplier can push a channel above 1, so each is held to 0..255 before
// the shift; a larger value would spill into the neighbouring channel.
uint32_t Pack(const CursorColor& color) {
    auto channel = [](float value, int shift) {
        return static_cast<uint32_t>(std::clamp(value * 255.0f, 0.0f, 255.0f)) << shift;
    };
    return channel(color.a, 24) | channel(color.r, 16) | channel(color.g, 8) | channel(color.b, 0);
}

// The n-th decimal digit of the value (n = 0 the units).
int DigitAt(double value, int n) {
    // For infinity or NaN the fraction below would be NaN, and converting that to int is
    // undefined.
    if (!std::isfinite(value)) return 0;
    const double scaled = value / std::pow(10.0, n + 1);
    return static_cast<int>(10.0 * (scaled - std::floor(scaled)));
}

// The glyph image must exist, which RedrawCursor checks. The background is copied without
// blending, replacing the pixels of the last drawing, so it has to come before the digits.
void DrawCursor(xUi::xCursor::eSurface& surface, const MagicCursorState& cursor) {
    const StdLib::RAWBitmap& glyphs = *cursor.glyphs;
    PutCursorGlyph(surface, glyphs, cursor.state == CURSOR_NOT_CASTABLE ? 1 : 0, 0, 0, false, cursor.alphaMultiplier);
    for (const CursorGlyph& glyph : PlanCursorNumber(cursor.number)) {
        const Vec2& at = cursor.digits[static_cast<std::size_t>(glyph.place)];
        PutCursorGlyph(surface, glyphs, glyph.glyph, static_cast<int>(at.x), static_cast<int>(at.y), true,
                       cursor.alphaMultiplier);
    }
}

}  // namespace

MagicCursorState& GetMagicCursor() {
    static MagicCursorState cursor;
    return cursor;
}

void ResetMagicCursor() { GetMagicCursor() = MagicCursorState(); }

void SetCursorState(int state) { GetMagicCursor().state = state; }

void UnlockCursor() {
    xUi::xCursor::Unlock();
    GetMagicCursor().state = CURSOR_UNLOCKED;
}

void SetCursorNumber(float number) {
    MagicCursorState& cursor = GetMagicCursor();
    // From 100.2 to 100.9 both floors are 100 and nothing happens; 101.0 differs by 1 and is
    // drawn. While unlocked, the number is stored in any case, ready for a later RedrawCursor.
    if (cursor.state != CURSOR_UNLOCKED && std::fabs(std::floor(cursor.number) - std::floor(number)) < 1.0f) return;
    cursor.number = number;
    if (cursor.state == CURSOR_UNLOCKED) return;
    xUi::xCursor::Unlock();
    RedrawCursor();
}

void RedrawCursor() {
    const MagicCursorState& cursor = GetMagicCursor();
    if (cursor.glyphs && !cursor.glyphs->Empty()) {
        // Without a surface the drawing is skipped; a surface that was obtained is released before
        // the cursor is locked.
        if (xUi::xCursor::eSurface* surface = xUi::xCursor::LockSurface(MAGIC_CURSOR)) {
            DrawCursor(*surface, cursor);
            xUi::xCursor::ReleaseSurface(*surface);
        }
    }
    xUi::xCursor::Lock(MAGIC_CURSOR);
}

std::vector<CursorGlyph> PlanCursorNumber(float number) {
    std::vector<CursorGlyph> plan;
    const bool thousands = number >= 1000.0f && number < 100000.0f;
    const bool big = number >= 100000.0f;
    double value = number;
    if (thousands) value *= 0.01;
    if (big) value *= 0.001;
    bool drawn = false;
    // Goes from the highest place down and skips leading zeros. 1234 was scaled to 12.34: the 1 at
    // n = 1 goes to place 2, then the separator to place 1 and the 2 to place 0.
    for (int n = PLACES - 1; n >= 0; --n) {
        const int digit = DigitAt(value, n);
        if (digit == 0 && !drawn) continue;
        drawn = true;
        int place = n;
        if (thousands) {
            if (n > 0) {
                place = n + 1;
            } else {
                plan.push_back({CursorGlyph::SEPARATOR, 1});
                place = 0;
            }
        }
        // 250000 was scaled to 250; its digits move up one place, to 3, 2 and 1, which leaves
        // place 0 to the separator.
        if (big) {
            if (place == 0) plan.push_back({CursorGlyph::SEPARATOR, 0});
            place += 1;
        }
        // From 1,000,000 on, a fourth digit would get place 4. DrawCursor uses the place as an
        // index into four corners, so that digit is left out.
        if (place >= PLACES) continue;
        plan.push_back({digit + CursorGlyph::FIRST_DIGIT, place});
    }
    // 0, a fraction such as 0.5, infinity and NaN all leave the loop without a digit.
    if (!drawn) plan.push_back({CursorGlyph::FIRST_DIGIT, 0});
    return plan;
}

// The glyph index must not be negative; one past the image's width draws nothing. Without blending
// the alpha multiplier has no effect.
void PutCursorGlyph(xUi::xCursor::eSurface& surface, const StdLib::RAWBitmap& glyphs, int glyph, int x, int y,
                    bool blend, float alphaMultiplier) {
    const int side = CursorGlyph::SIZE;
    const int sourceX = glyph * side;
    for (int row = 0; row < side; ++row) {
        const int toY = y + row;
        if (row >= glyphs.Height() || toY < 0 || toY >= xUi::xCursor::eSurface::SIDE) continue;
        for (int column = 0; column < side; ++column) {
            const int fromX = sourceX + column;
            const int toX = x + column;
            if (fromX >= glyphs.Width() || toX < 0 || toX >= xUi::xCursor::eSurface::SIDE) continue;
            const uint32_t source = glyphs.Pixels()[static_cast<std::size_t>(row) * static_cast<std::size_t>(glyphs.Width()) +
                                                    static_cast<std::size_t>(fromX)];
            uint32_t& destination = surface.At(toX, toY);
            if (!blend) {
                destination = source;
                continue;
            }
            const CursorColor s = Unpack(source);
            const CursorColor d = Unpack(destination);
            // The source colour is added without scaling by its own alpha, so the glyphs are
            // treated as premultiplied. Source alpha 0.5 over an empty pixel with multiplier 2
            // gives alpha 1.0.
            const float keep = 1.0f - s.a;
            CursorColor out{d.a * keep + s.a, d.r * keep + s.r, d.g * keep + s.g, d.b * keep + s.b};
            out.a *= alphaMultiplier;
            destination = Pack(out);
        }
    }
}

}  // namespace Game::Magic

namespace xConsole {

int eAtom_zqCursorDigit::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    int x = 0;
    int y = 0;
    int step = 0;
    if (!xScript::GetIntArgument(x, args[0], "1") || !xScript::GetIntArgument(y, args[1], "2") ||
        !xScript::GetIntArgument(step, args[2], "3"))
        return 0;
    if (y < 1 || step < 1) return 0;
    // Places far outside the 32 x 32 sprite draw nothing; holding them near it keeps the sums in range.
    auto near = [](int64_t value) { return static_cast<float>(std::clamp<int64_t>(value, -64, 64)); };
    auto& digits = Game::Magic::GetMagicCursor().digits;
    // With x = 4 and step = 8, places 0 to 3 get x = 28, 20, 12 and 4. The sum is made in 64 bits
    // because x + 3 * step can overflow an int. The sprite changes at the next drawing.
    for (int place = 0; place < 4; ++place)
        digits[static_cast<std::size_t>(place)] = Vec2(near(int64_t{x} + int64_t{3 - place} * step), near(y));
    return 0;
}

int eAtom_zqCursorAlphaMul::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    float multiplier = 0.0f;
    if (!xScript::GetFloatArgument(multiplier, args[0], "")) return 0;
    // Zero, negative and non-finite values leave the old multiplier in place.
    if (std::isfinite(multiplier) && multiplier > Game::Magic::ALPHA_EPSILON) Game::Magic::GetMagicCursor().alphaMultiplier = multiplier;
    return 0;
}

}  // namespace xConsole
