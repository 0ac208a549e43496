/*
 * Joins a label and a scroll bar so that the bar's position is the label's scroll offset in
 * pixels. ArrangeText measures the text, decides whether the bar shows and sets its range. The
 * offset then reaches the label in two ways: OnScrollPositionChanged passes on each position the
 * bar reports, and ApplyChanges and Update copy it again while the bar is visible. The label
 * reports a new layout through OnTextFormatted, which returns both to the top.
 */
#include "GUI/StdControls/ScrollText.h"

#include "GUI/StdControls/Label.h"
#include "GUI/StdControls/ScrollBar.h"

namespace GUI {
namespace {

int ScrollBarVisibleId() {
    static const int id = GetPropertyId("scroll_bar_visible");
    return id;
}

}  // namespace

ScrollText::~ScrollText() {
    // The children go after this part of the object: they must not call back into it.
    if (m_label) m_label->SetLabelUser(nullptr);
    // SetUser still calls OnDetach on this object, so it has to run while the object is whole.
    if (m_scrollBar) m_scrollBar->SetUser(nullptr);
}

void ScrollText::FillProperties() {
    AddProperty("current_slider_pos", 0);
    AddProperty("update_slider_pos_flag", false);
    AddProperty("scroll_bar_visible", true);
    (void)ScrollBarVisibleId();
    Panel::FillProperties();
}

void ScrollText::FillEvents() { Panel::FillEvents(); }

void ScrollText::FillChildren() {
    Panel::FillChildren();
    m_scrollBar = dynamic_cast<ScrollBar*>(CreateChild("ScrollBar", "scroll_bar", true));
    m_label = dynamic_cast<Label*>(CreateChild("Label", "label", true));
    // Without both children nothing is linked and neither gets a listener; the other methods test
    // the pointers for this case.
    if (!m_scrollBar || !m_label) return;
    m_label->SetLabelUser(this);
    m_scrollBar->SetUser(this);
    for (const char* name : {"caption", "font", "font_color", "word_wrap", "kerning", "spacing", "text_dx", "text_dy",
                             "text_align", "colorized", "formatted_mode"})
        AddLinkedProperty(name, "label", name);
    AddLinkedProperty("wheel_size", "scroll_bar", "wheel_size");
    m_label->ApplyDefaultProperties();
    m_scrollBar->ApplyDefaultProperties();
    // The wheel over the text is the scroll text's, so the pointer passes through the label.
    m_label->SetPropertyValue("transparent", true);
    m_scrollBar->SetPropertyValue("align", "AL_RIGHT AL_CLIENT");
    m_scrollBar->SetPropertyValue("transparent", false, true);
    m_scrollBar->SetPropertyValue("adjust_bounds", true, true);
    m_scrollBar->SetPropertyValue("stretch", false, true);
    m_scrollBar->SetPropertyValue("can_be_outside", true, true);
}

bool ScrollText::IsBarShown() const {
    return m_scrollBar && m_scrollBar->GetPropertyValue<bool>(Ids().visible);
}

// Callers check first that both children exist.
void ScrollText::FollowScrollBar() {
    m_label->ResetScroll();
    m_label->SetScrollOffset(m_scrollBar->GetPosition());
}

bool ScrollText::ApplyChanges() {
    if (m_scrollBar && !GetBool(ScrollBarVisibleId()))
        m_scrollBar->SetPropertyValueById(Ids().visible, PropertyValue(false));
    // This settles the bar's visibility and range, which the next line depends on.
    ArrangeText();
    if (IsBarShown() && m_label) FollowScrollBar();
    return Panel::ApplyChanges();
}

bool ScrollText::Update(float seconds) {
    if (IsBarShown() && m_label) FollowScrollBar();
    return Panel::Update(seconds);
}

void ScrollText::ArrangeText() {
    GetTextureSize();
    if (!m_scrollBar || !m_label) return;
    const PropertyIdSet& ids = Ids();
    const int barWidth = m_scrollBar->GetPropertyValue<int>(ids.width);
    const bool barAllowed = GetBool(ScrollBarVisibleId());
    const int width = GetInt(ids.width);
    const int height = GetInt(ids.height);

    // The text is measured at the narrower width first, as if the bar were shown, since wrapping
    // beside the bar can make it higher.
    m_label->SetPropertyValueById(ids.width, PropertyValue(barAllowed ? width - barWidth : width));
    m_label->SetPropertyValueById(ids.height, PropertyValue(height));
    if (GetProperty(Label::LabelIds().caption).GetString().empty()) {
        m_scrollBar->SetPropertyValueById(ids.visible, PropertyValue(false));
        return;
    }
    // Marking the label changed and updating it with no time passed lays the text out now, so that
    // the height read next belongs to the width just set.
    m_label->SetChanged(true, false);
    m_label->Update(0.0f);
    const int textHeight = m_label->GetTextHeight();
    // With a width of 300, a bar of 20 and a height of 100, the text is measured at 280. If it
    // comes out 260 high, the bar shows and the label stays at 280; if 90 high and fitting, the
    // bar hides and the label gets the full 300.
    m_needsScrolling = barAllowed && (textHeight > height || !m_label->TextFits());
    m_label->SetPropertyValueById(ids.width, PropertyValue(m_needsScrolling ? width - barWidth : width));
    m_scrollBar->SetPropertyValueById(ids.visible, PropertyValue(m_needsScrolling));
    // A text 260 high in a height of 100 gives 160, the offset at which its end meets the lower
    // edge. If the label reports a misfit without being higher, the range is 0 or less, and the
    // bar stays at 0 with its slider hidden.
    if (m_needsScrolling)
        m_scrollBar->SetPropertyValueById(ScrollBar::ScrollIds().size, PropertyValue(textHeight - height));
}

int ScrollText::OnMouseWheel(int amount) {
    if (!m_needsScrolling || !GetBool(ScrollBarVisibleId()) || !m_scrollBar) return 0;
    const int step = 5 * m_scrollBar->GetPropertyValue<int>(ScrollBar::ScrollIds().wheelSize);
    // Unlike the bar's own wheel handler, this moves the whole distance at once: 125 pixels for a
    // "wheel_size" of 25. SetPosition keeps it within the range.
    m_scrollBar->SetPosition(m_scrollBar->GetPosition() + (amount < 1 ? step : -step));
    SetChanged(true, true);
    return 2;
}

void ScrollText::OnScrollPositionChanged(ScrollBar& bar) {
    if (m_label) m_label->SetScrollOffset(bar.GetPosition());
}

void ScrollText::OnTextFormatted(Label&) {
    SetScrollFraction(0.0f);
    SetChanged(true, true);
}

void ScrollText::SetScrollFraction(float fraction) {
    if (!m_scrollBar || !m_label) return;
    // The bar keeps positions within its range anyway; a fraction that is no number is the top.
    if (!(fraction >= 0.0f)) fraction = 0.0f;
    if (fraction > 1.0f) fraction = 1.0f;
    const int size = m_scrollBar->GetPropertyValue<int>(ScrollBar::ScrollIds().size);
    m_scrollBar->SetPosition(static_cast<int>(static_cast<float>(size) * fraction));
    // The bar's message already does this while this object is its listener; the direct call also
    // holds if another listener has taken its place.
    m_label->SetScrollOffset(m_scrollBar->GetPosition());
}

int ScrollText::GetTextHeight() { return m_label ? m_label->GetTextHeight() : 0; }

void ScrollText::UpdateScrollBar() {
    if (m_scrollBar && m_label && GetInt(Ids().height) < m_label->GetTextHeight()) {
        // This is the range ArrangeText last wrote, so the end shown is that of the text as last
        // arranged.
        const int size = m_scrollBar->GetPropertyValue<int>(ScrollBar::ScrollIds().size);
        m_scrollBar->SetPosition(size);
        m_label->SetScrollOffset(size);
    }
    SetChanged(true, false);
}

}  // namespace GUI
