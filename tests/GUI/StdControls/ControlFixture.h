#pragma once
// What the control tests share: the sample's resources with the font "TEST8" (every glyph 8
// pixels wide, lines 16 high) and its colour table, the library's classes, and the recorded
// text draws read back as (left, top, colour, glyph quads).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "GUI/SystemLevel/ResourceFixture.h"

namespace GUI {
class Label;
}

namespace GuiTest {

// One batch of glyphs: where its first quad stands, its colour and how many quads it has.
struct DrawnText {
    int left = 0;
    int top = 0;
    uint32_t colour = 0;
    std::size_t quads = 0;
    bool operator==(const DrawnText&) const = default;
};
std::ostream& operator<<(std::ostream& out, const DrawnText& text);

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlack = 0xFF000000u;

class ControlTest : public ResourceTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A label at (0, 0) in "TEST8" with the given width and height, its caption applied.
    std::unique_ptr<GUI::Label> MakeLabel(int width, const std::string& caption, int height = 200);
    // Draws the label and answers the text batches it drew.
    std::vector<DrawnText> DrawLabel(GUI::Label& label);
    // The text batches recorded so far.
    std::vector<DrawnText> TextDraws() const;
};

}  // namespace GuiTest
