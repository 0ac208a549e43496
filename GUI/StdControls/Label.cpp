/*
 * Drives a text component whose layout and drawing are left to a replaceable strategy.
 * ApplyChanges copies the caption, cuts it to the maximum length, picks the strategy for the
 * formatting mode and has it lay the text out; Update then reports movement, and Draw adds the
 * text after the visual component has drawn. Measuring runs through the same path, so it changes
 * the label's real properties.
 */
#include "GUI/StdControls/Label.h"

#include <algorithm>

#include "GUI/GUIUtils/FadedColour.h"
#include "GUI/GUIUtils/TextCharacters.h"
#include "GUI/StdControls/DefaultLabelFormattingStrategy.h"
#include "GUI/StdControls/TaggedText/TaggedTextSettings.h"
#include "GUI/StdControls/TaggedTextFormattingStrategy.h"
#include "GUI/SystemLevel/Fonts/Font.h"
#include "GUI/SystemLevel/Fonts/FontsManager.h"
#include "StdLibrary/Std/Assert.h"

namespace GUI {

const Label::LabelPropertyIds& Label::LabelIds() {
    // Filled by position, so the order must match the fields of LabelPropertyIds.
    static const LabelPropertyIds ids{
        GetPropertyId("font"),         GetPropertyId("font_color"),     GetPropertyId("caption"),
        GetPropertyId("word_wrap"),    GetPropertyId("kerning"),        GetPropertyId("spacing"),
        GetPropertyId("text_dx"),      GetPropertyId("text_dy"),        GetPropertyId("text_align"),
        GetPropertyId("start_string"), GetPropertyId("crop_text"),      GetPropertyId("formatted_mode"),
        GetPropertyId("colorized"),    GetPropertyId("max_text_length"),
    };
    return ids;
}

Label::Label() : m_strategy(std::make_unique<DefaultLabelFormattingStrategy>()), m_painter(nullptr, 0) {
    m_className = "Label";
}

Label::~Label() = default;

void Label::FillProperties() {
    AddProperty("font", "INT00B");
    AddProperty("font_color", "WHITE");
    AddProperty("caption", "Label");
    AddProperty("word_wrap", true);
    AddProperty("kerning", 0);
    AddProperty("spacing", 0);
    AddProperty("text_dx", 0);
    AddProperty("text_dy", 0);
    AddProperty("text_align", "TAL_LEFT");
    AddProperty("start_string", 0);
    AddProperty("crop_text", true);
    AddProperty("formatted_mode", false);
    AddProperty("colorized", false);
    AddProperty("max_text_length", -1);
    (void)LabelIds();
    VisualComponent::FillProperties();
}

void Label::FillEvents() { VisualComponent::FillEvents(); }

bool Label::ApplyChanges() {
    const bool result = VisualComponent::ApplyChanges();
    const LabelPropertyIds& ids = LabelIds();
    m_workingText = GetString(ids.caption);
    const int maxLength = GetInt(ids.maxTextLength);
    // A negative limit, such as the default -1, means no limit.
    if (maxLength >= 0) {
        const std::size_t kept = CharacterBytes(m_workingText, static_cast<std::size_t>(maxLength));
        if (kept < m_workingText.size()) {
            m_workingText.resize(kept);
            // Written back so that the property agrees with the text that is laid out.
            SetPropertyValueById(ids.caption, PropertyValue(m_workingText));
        }
    }
    SetFormattingStrategy(GetBool(ids.formattedMode));
    // Each call depends on the one before: refused text is not formatted, and the user hears only
    // of a successful layout.
    if (m_strategy->Accepts(*this, m_workingText) && m_strategy->Format(*this, m_workingText) && m_labelUser)
        m_labelUser->OnTextFormatted(*this);
    return result;
}

void Label::SetFormattingStrategy(bool formatted) {
    const FormattingMode wanted = formatted ? FormattingMode::On : FormattingMode::Off;
    // The mode starts as Unset, so the first call installs a strategy for either value; later
    // calls with the same mode keep the strategy and whatever state it holds.
    if (m_formattingMode == wanted) return;
    m_formattingMode = wanted;
    if (formatted) {
        const bool usingTextFile = TaggedText::TaggedTextSettings::Instance().useTestFile;
        AssertEx(!usingTextFile, "Using text file for label is obsolete");
        m_strategy = std::make_unique<TaggedTextFormattingStrategy>();
    } else
        m_strategy = std::make_unique<DefaultLabelFormattingStrategy>();
}

bool Label::Update(float seconds) {
    const PropertyIdSet& ids = Ids();
    const int left = GetInt(ids.left);
    const int top = GetInt(ids.top);
    if (m_lastLeft == 0 && m_lastTop == 0) {
        m_lastLeft = left;
        m_lastTop = top;
    }
    // The strategy receives the distance moved since the last update, not a position: left going
    // from 100 to 130 passes 30.
    m_strategy->Move(left - m_lastLeft, top - m_lastTop);
    m_lastLeft = left;
    m_lastTop = top;
    // Once a named effect is over, the text is set fully opaque or fully transparent to match
    // "visible"; with an empty effect type its opacity is left alone.
    if (IsEffectFinished() && !StringRef(ids.effectType).empty())
        m_strategy->SetAlpha(GetBool(ids.visible) ? 1.0f : 0.0f);
    return VisualComponent::Update(seconds);
}

bool Label::Draw(float seconds) {
    const bool result = VisualComponent::Draw(seconds);
    m_strategy->Draw(*this);
    return result;
}

bool Label::EffectStep(float progress) {
    const bool finished = VisualComponent::EffectStep(progress);
    if (!IsFadeEffect()) return finished;
    // Progress past the end counts as 1, so 1.2 gives the same factor as 1.
    const float factor = FadeFactor(std::min(progress, 1.0f));
    m_currentColour = FadedColour(m_currentColour, m_baseColour, factor);
    m_strategy->SetAlpha(factor);
    return finished;
}

void Label::EnsureFont() {
    if (!m_font) m_font = FontsManager::Instance().GetFont(GetString(LabelIds().font));
}

int Label::MeasuredHeight() {
    if (m_formattingMode == FormattingMode::On) return m_strategy->GetTextHeight(*this);
    if (!m_font) return 0;
    const int spacing = GetInt(LabelIds().spacing);
    // Spacing lies only between lines: height 16, spacing 2 and 3 lines give 18 * 3 - 2 = 52. With
    // no lines the result would be -2, hence the floor of 0.
    return std::max((m_font->GetHeight() + spacing) * m_layout.lineCount - spacing, 0);
}

int Label::MeasureText(Label* label, const std::string& text, int width) {
    if (!label) return 0;
    // Set before the caption, because MeasureCaption applies the changes and wrapping must already
    // see the new width.
    label->SetPropertyValueById(Ids().width, PropertyValue(width));
    return MeasureCaption(label, text);
}

int Label::MeasureCaption(Label* label, const std::string& text) {
    if (!label) return 0;
    label->SetPropertyValueById(LabelIds().caption, PropertyValue(text));
    label->ApplyChanges();
    return label->MeasuredHeight();
}

void Label::ResetScroll() {
    m_scrollOffset = 0;
    m_strategy->ResetScroll();
}

bool Label::SetScrollOffset(int offset) {
    bool result = true;
    if (m_strategy && offset != m_scrollOffset) result = m_strategy->Scroll(*this, offset);
    // Stored even when the strategy reports failure, so repeating the same offset does not ask it
    // again and answers true.
    m_scrollOffset = offset;
    return result;
}

bool Label::TextFits() { return m_strategy->Fits(*this); }

int Label::GetTextHeight() {
    EnsureFont();
    return m_strategy ? m_strategy->GetTextHeight(*this) : 0;
}

GUIPrivate::LabelUser* Label::SetLabelUser(GUIPrivate::LabelUser* user) {
    GUIPrivate::LabelUser* previous = m_labelUser;
    // The old user is told while the label still holds it, and the new one only after it is
    // stored. Passing null just detaches.
    if (previous) previous->OnDetach(*this);
    m_labelUser = user;
    if (user) user->OnAttach(*this);
    return previous;
}

}  // namespace GUI
