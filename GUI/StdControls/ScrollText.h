#pragma once
// A panel that shows a long text, class "ScrollText": a label ("label") shows the text properties
// passed on to it ("caption", "font", "font_color", "word_wrap", "kerning", "spacing", "text_dx",
// "text_dy", "text_align", "colorized", "formatted_mode"), and a vertical scroll bar
// ("scroll_bar", with "wheel_size" passed on) shows only while the text does not fit and
// "scroll_bar_visible" allows it. The wheel scrolls 5 × "wheel_size" pixels a step. A newly laid
// out tagged text starts at its top.
#include "GUI/StdControls/LabelUser.h"
#include "GUI/StdControls/ScrollBarUser.h"
#include "GUI/SystemLevel/BaseComponents/Panel.h"

namespace GUI {

class Label;
class ScrollBar;

class ScrollText : public Panel, public GUIPrivate::LabelUser, public GUIPrivate::ScrollBarUser {
public:
    ScrollText() { m_className = "ScrollText"; }
    ~ScrollText() override;

    void FillProperties() override;
    void FillEvents() override;
    void FillChildren() override;
    // The label's scroll follows the bar while the bar shows.
    bool Update(float seconds) override;
    // Hides a bar that may not show, arranges the text, then the scroll and the panel's changes.
    bool ApplyChanges() override;
    // 0 unless the text scrolls; otherwise one step (up for a delta of 1 or more) and 2.
    int OnMouseWheel(int amount) override;

    // Sizes the label and decides whether the bar shows and how far it scrolls ("size" is the
    // text's height less the component's).
    void ArrangeText();
    // The bar and the label go to that share of the scroll range (truncated).
    void SetScrollFraction(float fraction);
    int GetTextHeight();
    // A text higher than the component shows its end.
    void UpdateScrollBar();

    bool NeedsScrolling() const { return m_needsScrolling; }
    ScrollBar* GetScrollBar() const { return m_scrollBar; }
    Label* GetLabel() const { return m_label; }

    void OnTextFormatted(Label& label) override;
    void OnScrollPositionChanged(ScrollBar& bar) override;

private:
    bool IsBarShown() const;
    void FollowScrollBar();

    ScrollBar* m_scrollBar = nullptr;
    Label* m_label = nullptr;
    bool m_needsScrolling = false;
};

}  // namespace GUI
