#pragma once
// The layout of labels whose caption is tagged-text markup ("formatted_mode").
//
// A caption is markup when it begins with "<root>" after white space. With the settings'
// "processStandardText" on, any other caption is accepted too and becomes one block: its "|"
// become spaces, it is cut to "maxTextLength" characters and wrapped in "<block>" (unless it
// begins with "<block" already) and "<root>". Tabs and line breaks are dropped from every caption.
// The text is laid out again only when the document, or the label's position or width, changed
// since the last layout (the height does not count).
#include <string>

#include "GUI/GUIUtils/Rect.h"
#include "GUI/StdControls/TaggedText/TaggedTextBase.h"
#include "GUI/StdControls/TextFormattingStrategy.h"

namespace GUI {

class TaggedTextFormattingStrategy : public TextFormattingStrategy {
public:
    // Whether the text must be laid out again, asked during one formatting.
    class ChangesChecker {
    public:
        virtual ~ChangesChecker() = default;
        virtual bool NeedsLayout(Label& label, const TaggedTextFormattingStrategy& strategy,
                                 const std::string& document) = 0;
    };
    // The document, or the label's x, y or width, differs from the last layout's.
    class ComplexChecker : public ChangesChecker {
    public:
        bool NeedsLayout(Label& label, const TaggedTextFormattingStrategy& strategy,
                         const std::string& document) override;
    };
    class AlwaysTrue : public ChangesChecker {
    public:
        bool NeedsLayout(Label&, const TaggedTextFormattingStrategy&, const std::string&) override { return true; }
    };

    TaggedTextFormattingStrategy() : TextFormattingStrategy("TaggedTextFormattingStrategy") {}

    bool Fits(Label& label) override { return m_text.Fits(label); }
    bool Accepts(Label& label, const std::string& text) override;
    // True when it laid the text out.
    bool Format(Label& label, const std::string& text) override;
    void Draw(Label& label) override { m_text.Draw(label); }
    bool Scroll(Label& label, int offset) override { return m_text.ScrollTo(label, offset); }
    void ForceFormat(Label& label, const std::string& text) override;
    void SetAlpha(float factor) override { m_text.SetAlpha(factor); }
    void Move(int dx, int dy) override { m_text.Move(dx, dy); }
    // Only with "processStandardText" on.
    void ResetScroll() override;
    int GetTextHeight(Label&) override { return m_text.GetHeight(); }

    // Begins with "<root>" after spaces, tabs and line breaks.
    static bool IsMarkup(const std::string& text);
    // The complete document the text is laid out from.
    static std::string Normalize(const std::string& text);

    const Rect& GetLastRect() const { return m_lastRect; }
    const std::string& GetLastDocument() const { return m_lastDocument; }
    const TaggedText::TaggedTextBase& GetTaggedText() const { return m_text; }

private:
    bool Prepare(Label& label, const std::string& text, ChangesChecker& checker);

    Rect m_lastRect;
    std::string m_lastDocument;
    TaggedText::TaggedTextBase m_text;
};

}  // namespace GUI
