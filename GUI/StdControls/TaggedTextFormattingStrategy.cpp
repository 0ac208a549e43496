/*
 * Turns a label's caption into a complete markup document and lays it out when a checker asks for
 * it. Format and ForceFormat differ only in the checker they give to Prepare, which compares,
 * parses, lays out and then records the document and rectangle that the next comparison uses.
 */
#include "GUI/StdControls/TaggedTextFormattingStrategy.h"

#include <algorithm>

#include "GUI/GUIUtils/TextCharacters.h"
#include "GUI/StdControls/Label.h"
#include "GUI/StdControls/TaggedText/TaggedTextSettings.h"

namespace GUI {

using TaggedText::TaggedTextSettings;

bool TaggedTextFormattingStrategy::ComplexChecker::NeedsLayout(Label& label, const TaggedTextFormattingStrategy& strategy,
                                                               const std::string& document) {
    // The comparison uses the normalized document, so captions that differ only in tabs or line
    // breaks do not cause a new layout.
    const Rect now = label.GetAbsolutePosition();
    const Rect& last = strategy.GetLastRect();
    return !(now.x == last.x && now.y == last.y && now.width == last.width && document == strategy.GetLastDocument());
}

bool TaggedTextFormattingStrategy::IsMarkup(const std::string& text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    return start != std::string::npos && text.compare(start, 6, "<root>") == 0;
}

std::string TaggedTextFormattingStrategy::Normalize(const std::string& text) {
    std::string document;
    document.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(document),
                 [](char c) { return c != '\t' && c != '\r' && c != '\n'; });
    const TaggedTextSettings& settings = TaggedTextSettings::Instance();
    if (!settings.processStandardText || IsMarkup(document)) return document;
    // With the standard text setting on, "a|b" becomes "<root><block>a b</block></root>". The cut
    // comes before the wrapping, so the added closing tags are never cut off.
    std::replace(document.begin(), document.end(), '|', ' ');
    // A negative limit keeps any length, as the label's "max_text_length" does.
    if (settings.maxTextLength >= 0)
        document.resize(CharacterBytes(document, static_cast<std::size_t>(settings.maxTextLength)));
    if (document.compare(0, 6, "<block") != 0) document = "<block>" + document + "</block>";
    return "<root>" + document + "</root>";
}

bool TaggedTextFormattingStrategy::Accepts(Label&, const std::string& text) {
    // The raw caption is tested here, before Normalize drops its tabs and line breaks; IsMarkup
    // skips leading ones itself.
    return TaggedTextSettings::Instance().processStandardText || IsMarkup(text);
}

bool TaggedTextFormattingStrategy::Format(Label& label, const std::string& text) {
    ComplexChecker checker;
    return Prepare(label, text, checker);
}

void TaggedTextFormattingStrategy::ForceFormat(Label& label, const std::string& text) {
    AlwaysTrue checker;
    Prepare(label, text, checker);
}

void TaggedTextFormattingStrategy::ResetScroll() {
    if (TaggedTextSettings::Instance().processStandardText) m_text.ResetScroll();
}

bool TaggedTextFormattingStrategy::Prepare(Label& label, const std::string& text, ChangesChecker& checker) {
    std::string document = Normalize(text);
    if (!checker.NeedsLayout(label, *this, document)) return false;
    // The old content is cleared before the new document is parsed. The document is moved into
    // m_lastDocument only after Parse has read it.
    m_text.Clear();
    m_text.Parse(document);
    m_text.Layout(label);
    m_lastDocument = std::move(document);
    m_lastRect = label.GetAbsolutePosition();
    return true;
}

}  // namespace GUI
