#pragma once
// The interface library's text component, class "Label": a visual component that shows its
// "caption" in a named font ("font") and colour ("font_color"), optionally wrapped ("word_wrap"),
// aligned ("text_align"), cropped with "..." ("crop_text"), coloured by inline tags ("colorized")
// or written in the tagged-text markup ("formatted_mode"). The label owns the component side:
// properties, the choice of formatting strategy, colour and fade, scrolling and measuring; the
// strategy lays the text out and draws it.
//
// Other descriptions name the effect step StepEffect; here it is VisualComponent::EffectStep.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GUI/StdControls/ColoredTextPainter.h"
#include "GUI/StdControls/LabelUser.h"
#include "GUI/StdControls/TextAlign.h"
#include "GUI/StdControls/TextFormattingStrategy.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"

namespace GUI {

class Font;

class Label : public VisualComponent {
public:
    class DefaultLabelFormattingStrategy;

    // The ids of the label's own properties, taken once per process.
    struct LabelPropertyIds {
        int font, fontColor, caption, wordWrap, kerning, spacing, textDx, textDy, textAlign, startString, cropText,
            formattedMode, colorized, maxTextLength;
    };
    static const LabelPropertyIds& LabelIds();

    Label();
    ~Label() override;

    void FillProperties() override;
    void FillEvents() override;
    // The visual changes, then "max_text_length", the strategy for "formatted_mode", and the
    // layout when the strategy accepts the text.
    bool ApplyChanges() override;
    // Tells the strategy how far the label moved, and its opacity once an effect is over.
    bool Update(float seconds) override;
    bool Draw(float seconds) override;
    // A fade (or an empty effect type) scales the current opacity from the base one.
    bool EffectStep(float progress) override;

    // Installs the tagged strategy for true, the plain one for false, unless the mode is that
    // already.
    void SetFormattingStrategy(bool formatted);
    TextFormattingStrategy* GetFormattingStrategy() const { return m_strategy.get(); }

    // Sets "width" and "caption", applies the changes and answers the height of the text; 0 for
    // a null label or one without a font.
    static int MeasureText(Label* label, const std::string& text, int width);
    // The same without touching "width".
    static int MeasureCaption(Label* label, const std::string& text);
    // The height of the laid-out text (lines times font height plus spacing, less one spacing).
    static int MeasureTextHeight(Label* label, const std::string& text) { return MeasureCaption(label, text); }

    void ResetScroll();
    // Stores the offset; a strategy is asked to scroll only when the offset changes.
    bool SetScrollOffset(int offset);
    int GetScrollOffset() const { return m_scrollOffset; }
    bool TextFits();
    int GetTextHeight();
    // The previous user is told it is detached, the new one that it is attached.
    GUIPrivate::LabelUser* SetLabelUser(GUIPrivate::LabelUser* user);

    // ---- what the last formatting left
    Font* GetFont() const { return m_font; }
    const std::string& GetWorkingText() const { return m_workingText; }
    // The lines as laid out (with their tags in colorized mode) and without tags.
    const std::vector<std::string>& GetLines() const { return m_layout.lines; }
    const std::vector<std::string>& GetPlainLines() const { return m_layout.plainLines; }
    int GetLineCount() const { return m_layout.lineCount; }
    // 0xAARRGGBB.
    uint32_t GetCurrentColour() const { return m_currentColour; }
    uint32_t GetBaseColour() const { return m_baseColour; }
    ColoredTextPainter& GetPainter() { return m_painter; }

private:
    // The plain strategy's layout (see DefaultLabelFormattingStrategy).
    struct PlainLayout {
        std::vector<std::string> lines;
        // 1: the line ends a paragraph or is a piece of a broken word; 0: wrapping ended it. A
        // line without a flag (wrapping off) counts as 1.
        std::vector<uint8_t> flags;
        std::vector<std::string> plainLines;
        std::vector<std::string> paragraphs, plainParagraphs, words, plainWords;
        int lineCount = 0;
        int firstVisibleLine = 0;
        int scrollRemainder = 0;
        // From the first visible line on.
        std::vector<int> startX;
        // Per line; -1 for the font's own space width.
        std::vector<int> spaceAdvance;
        int x0 = 0, y0 = 0, bottom = 0;
    };
    // Copies of the properties taken at each plain formatting.
    struct FormatSettings {
        int kerning = 0, spacing = 0, textDx = 0, textDy = 0, width = 0, height = 0;
        int borders[4] = {0, 0, 0, 0};
        bool wordWrap = true;
        int align = TAL_LEFT;
    };
    enum class FormattingMode { Unset, Off, On };

    int MeasuredHeight();
    // Finds the font of "font" when the label holds none.
    void EnsureFont();

    FormattingMode m_formattingMode = FormattingMode::Unset;
    std::unique_ptr<TextFormattingStrategy> m_strategy;
    GUIPrivate::LabelUser* m_labelUser = nullptr;
    Font* m_font = nullptr;
    std::string m_workingText;
    FormatSettings m_settings;
    PlainLayout m_layout;
    int m_scrollOffset = 0;
    uint32_t m_currentColour = 0xFFFFFFFFu;
    uint32_t m_baseColour = 0xFF000000u;
    int m_lastLeft = 0;
    int m_lastTop = 0;
    ColoredTextPainter m_painter;
};

}  // namespace GUI
