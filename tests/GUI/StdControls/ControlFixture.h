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
class VisualComponent;
class VisualWindow;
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

// Controls in a window: a root "window" (400 x 300) and, once the controls are in it, a visual
// window over it that gets the input.
class WindowControlTest : public ControlTest {
protected:
    void SetUp() override;
    // The tree goes before its window.
    void TearDown() override;

    // The visual window over the root (its tab order is the controls' at this time), then a frame.
    void MakeWindow();
    // The root's update: pending changes are applied.
    void Frame();
    int Mouse(uint32_t flags, int x, int y);

    std::unique_ptr<GUI::VisualComponent> root;
    std::unique_ptr<GUI::VisualWindow> window;
};

}  // namespace GuiTest
