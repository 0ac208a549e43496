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
    if (label->GetPropertyValue<bool>(Label::LabelIds().colorized)) StripTags(working);
    int widest = 0;
    for (std::size_t start = 0; start <= working.size();) {
        const std::size_t end = std::min(working.find('|', start), working.size());
        widest = std::max(widest, pad + font->TextWidth(std::string_view(working).substr(start, end - start), 0, false));
        start = end + 1;
    }
    widest = std::min(widest, limit);
    return Rect{0, 0, widest, Label::MeasureText(label, working, widest)};
}

Point HintLayout::Place(const Size& size, const Rect& target) const {
    const int centreX = (2 * target.x + target.width - 1) / 2;
    const int centreY = (2 * target.y + target.height - 1) / 2;
    Point at;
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
