/*
 * Works out where a hint goes and how large it is. Compute refreshes the screen size first,
 * because both the line limit and the choice of side depend on it, then measures the text and
 * places the box beside the target. The width is found by imitating line breaking in WidestLine,
 * and the height follows from that width.
 */
#include "GUI/SystemLevel/Windows/HintLayout.h"

#include <algorithm>

#include "GUI/StdControls/Label.h"
#include "GUI/StdControls/TextSplitting.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/Fonts/Font.h"
#include "GUI/SystemLevel/Fonts/FontsManager.h"
#include "GUI/SystemLevel/Interfaces/RenderInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"

namespace GUI {

// With no screen info the values of the last refresh stay in use.
void HintLayout::RefreshScreen() {
    if (const ScreenInfo* screen = System::GetRender()->GetScreenSize()) {
        m_screenWidth = screen->width;
        m_screenHeight = screen->height;
        m_windowed = screen->windowed != 0;
    }
}

Rect HintLayout::Compute(const std::string& text, BaseComponent* hintRoot, VisualComponent* target) {
    RefreshScreen();
    const Rect size = Measure(text, hintRoot);
    const Point at = PlaceNear(Size{size.width, size.height}, target);
    return Rect{at.x, at.y, size.width, size.height};
}

std::string HintLayout::PrepareText(const std::string& text) {
    std::string prepared = text;
    std::replace(prepared.begin(), prepared.end(), '\n', '|');
    while (!prepared.empty() && prepared.back() == '|') prepared.pop_back();
    return prepared;
}

Rect HintLayout::Measure(const std::string& text, BaseComponent* hintRoot) {
    if (text.empty() || !hintRoot) return Rect{};
    std::string working = PrepareText(text);
    BaseComponent* found = hintRoot->GetRoot()->FindChild("hint_text", true);
    auto* label = dynamic_cast<Label*>(found);
    if (!label) return Rect{};
    Font* font = FontsManager::Instance().GetFont(label->GetPropertyValue<std::string>(Label::LabelIds().font));
    if (!font) return Rect{};

    const int limit = m_screenWidth / 3;
    const int pad = font->TextWidth("  ", 0, false);
    // Tags must go before any width is taken, or their characters would count as text.
    if (label->GetPropertyValue<bool>(Label::LabelIds().colorized)) StripTags(working);
    const int widest = WidestLine(*font, working, limit, pad);
    return Rect{0, 0, widest, Label::MeasureText(label, working, widest)};
}

// Takes one line after another off the front of the copy and keeps the largest width. With 10
// pixels per character, pad 10 and limit 100, "one two three" (140) is cut to "one two" (80), the
// rest " three" takes 70, and the answer is 80.
int HintLayout::WidestLine(Font& font, std::string copy, int limit, int pad) {
    const auto width = [&](const std::string& text) { return pad + font.TextWidth(text, 0, false); };
    const auto bars = [](const std::string& text) { return std::count(text.begin(), text.end(), '|'); };
    // At least 1, as it divides the limit below.
    const int capital = std::max(font.WidestCapital(), 1);
    int widest = 0;
    while (true) {
        const int whole = width(copy);
        if (whole <= limit && bars(copy) < 2) return std::max(widest, whole);

        const std::size_t bar = copy.find('|');
        std::string line = copy.substr(0, bar);
        int w = width(line);
        if (bar == 0 || bar == std::string::npos || w > limit) {
            // The longest start that ends before a space and fits; else a word cut by count.
            std::size_t space = copy.rfind(' ');
            bool fits = false;
            while (space != std::string::npos) {
                line = copy.substr(0, space);
                w = width(line);
                if (w <= limit) {
                    fits = true;
                    break;
                }
                // At position 0 the search must end: space - 1 would wrap round to npos and find
                // the last space again, without end.
                space = space == 0 ? std::string::npos : copy.rfind(' ', space - 1);
            }
            if (!fits) {
                line = copy.substr(0, static_cast<std::size_t>(limit / capital));
                w = width(line);
            }
        }
        if (bars(line) > 1) {
            const std::size_t first = line.find('|');
            // A line opening with a bar keeps it and runs to the next: "|one two|six" becomes
            // "|one two".
            line.resize(first == 0 ? line.find('|', 1) : first);
            w = width(line);
        }
        widest = std::max(widest, w);
        // Each pass must take off at least one character or the loop would not end; the line is
        // empty when the one fitting space is at position 0.
        if (line.empty()) line = copy.substr(0, 1);
        copy.erase(0, line.size());
        if (copy.empty()) return widest;
    }
}

Point HintLayout::Place(const Size& size, const Rect& target) const {
    const int centreX = (2 * target.x + target.width - 1) / 2;
    const int centreY = (2 * target.y + target.height - 1) / 2;
    Point at;
    // With a screen width of 800 and a split of 0.5, a target at x 100, 50 wide, has its centre at
    // 124, so the hint starts at 149, the target's last column. At x 700 a hint 200 wide starts at
    // 500 and ends just before the target.
    at.x = centreX < static_cast<int>(static_cast<float>(m_screenWidth) * m_horizontalSplit)
               ? target.x + target.width - 1
               : target.x - size.width;
    at.y = centreY < static_cast<int>(static_cast<float>(m_screenHeight) * m_verticalSplit)
               ? target.y + target.height - 1
               : target.y - size.height;
    return at;
}

Point HintLayout::PlaceNear(const Size& size, VisualComponent* target) const {
    return target ? Place(size, target->GetAbsolutePosition()) : Point{};
}

}  // namespace GUI
