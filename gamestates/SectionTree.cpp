/*
 * Writes XGML text line by line, with the tab indent and the list of open names growing and
 * shrinking together, one step per section. The attribute overloads turn their value into text and
 * meet in Value. Keys, names and values go out unescaped, so they must already be fit for XML.
 */
#include "gamestates/SectionTree.h"

#include <sstream>

#include "StdLibrary/Std/Assert.h"

namespace GameStates {

// A negative depth counts as 0, because the cast to size_t would turn -1 into an enormous tab
// count.
SectionTree::SectionTree(std::ostream& out, int depth) : m_out(out), m_indent(static_cast<size_t>(depth > 0 ? depth : 0), '\t') {}

SectionTree::~SectionTree() { Assert(CheckEmpty()); }

void SectionTree::Line(const string& text) { m_out << m_indent << text << '\n'; }

void SectionTree::PushSection(const string& name) {
    // Written before the indent grows: at depth 1 the tag gets one tab and its contents two.
    Line("<section name=\"" + name + "\">");
    m_indent.push_back('\t');
    m_pushed.push_back(name);
}

void SectionTree::PopSection(const string& name) {
    const std::vector<string>& pushed = m_pushed;
    if (pushed.empty()) {
        // Nothing to close: the same report as a wrong name, without touching the empty list.
        StdLib::AssertSite::Failed("pushed.back() == name", __FILE__, __LINE__, __PRETTY_FUNCTION__);
        return;
    }
    Assert(pushed.back() == name);
    m_pushed.pop_back();
    if (!m_indent.empty()) m_indent.pop_back();
    Line("</section>");
}

void SectionTree::Value(const string& key, const char* type, const string& value) {
    Line("<attribute key=\"" + key + "\" type=\"" + type + "\">" + value + "</attribute>");
}

void SectionTree::Attribute(const string& key, int value) { Value(key, "int", std::to_string(value)); }

void SectionTree::Attribute(const string& key, double value) {
    // A separate stream keeps the number free of any precision or flags set on m_out.
    std::ostringstream text;
    text << value;  // the stream's default: 6 significant digits, 150 and -1 without a point
    Value(key, "double", text.str());
}

void SectionTree::Attribute(const string& key, const string& value) { Value(key, "String", value); }

void SectionTree::BooleanAttribute(const string& key, bool value) { Value(key, "boolean", value ? "1" : "0"); }

}  // namespace GameStates
