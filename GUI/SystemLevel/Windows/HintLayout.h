#pragma once
// Where the hint window shows a hint and how big it is. The size comes from the hint window's
// label "hint_text" (its "font", its "colorized" markup): as wide as the widest line ("|" and
// line feeds break lines) plus two spaces, at most a third of the screen, and as tall as the
// label lays the text out at that width. The place is beside the hovered component, toward the
// middle of the screen: right of and below a component in the upper left quarter, ending at its
// left and top edges in the lower right one.
// A line too wide breaks at its last space that lets it fit, a word too wide by character count
// (a third of the screen over the font's widest capital letter).
#include <string>

#include "GUI/GUIUtils/Point.h"
#include "GUI/GUIUtils/Rect.h"

namespace GUI {

class BaseComponent;
class Font;
class VisualComponent;

class HintLayout {
public:
    // The screen's size, then the size and the place beside the target.
    Rect Compute(const std::string& text, BaseComponent* hintRoot, VisualComponent* target);
    // (0, 0, width, height); empty for an empty text, a window without "hint_text" or a font that
    // does not exist.
    Rect Measure(const std::string& text, BaseComponent* hintRoot);
    // The hint's top-left corner for a target rectangle in screen coordinates.
    Point Place(const Size& size, const Rect& target) const;
    Point PlaceNear(const Size& size, VisualComponent* target) const;
    // Line feeds become "|"; trailing "|" go.
    static std::string PrepareText(const std::string& text);
    // The widest line of the prepared text broken to at most `limit` pixels, each line measured
    // with `pad` added.
    static int WidestLine(Font& font, std::string text, int limit, int pad);

    // Reads the render interface's screen size.
    void RefreshScreen();
    void SetScreen(int width, int height) {
        m_screenWidth = width;
        m_screenHeight = height;
    }
    void SetSplits(float horizontal, float vertical) {
        m_horizontalSplit = horizontal;
        m_verticalSplit = vertical;
    }

private:
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    bool m_windowed = false;
    float m_horizontalSplit = 0.5f;
    float m_verticalSplit = 0.5f;
};

}  // namespace GUI
