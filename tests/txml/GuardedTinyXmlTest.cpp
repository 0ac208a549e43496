/*
 * Feeds XML texts through the guarded front of TinyXML and compares the result with the tree
 * TinyXML builds and with the error text returned. A text is first padded with zero bytes, then
 * scanned for its nesting depth, and a tree is expected only when the depth stays within 256. The
 * tests cover refused texts, texts that look deep but are not, the scan's depth against the
 * tree's, and the loading of files.
 */
#include "txml/GuardedTinyXml.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <utility>
#include <vector>

#include "support/TempFolder.h"
#include "txml/TinyXmlNesting.h"

namespace {

std::string Repeat(const std::string& part, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += part;
    return text;
}

std::string Nested(int depth) { return Repeat("<a>", depth) + Repeat("</a>", depth); }

// The error of parsing the text; empty when it parsed.
std::string ParseError(const std::string& text) {
    TiXmlDocument document;
    std::string error;
    return TXML::ParseTinyXml(text.data(), text.size(), document, error) ? std::string() : error;
}

// Counts levels below the given node, which itself adds nothing: a document holding just <r/>
// gives 1. Comments, texts and declarations are passed over because ToElement returns null for
// them.
int ElementDepth(const TiXmlNode& node) {
    int deepest = 0;
    for (const TiXmlNode* child = node.FirstChild(); child != nullptr; child = child->NextSibling())
        if (child->ToElement() != nullptr) deepest = std::max(deepest, 1 + ElementDepth(*child));
    return deepest;
}

TEST(GuardedTinyXml, RefusesWhatTinyXmlCannotReadSafely) {
    const std::pair<std::string, std::string> cases[] = {
        // A lead byte of a four-byte character as the last byte: TinyXML steps past the text.
        {std::string("<a>\xF0", 4), "Error reading Element value."},
        {Repeat("<a>", 50000), "Line 1, column 769: elements nested deeper than 256."},
        {Nested(257), "Line 1, column 769: elements nested deeper than 256."},
        {"<r>\n <b>\n" + Nested(300), "Line 3, column 763: elements nested deeper than 256."},
        {"", "Error document empty."},
        {"<r><b></r>", "Line 1, column 7: Error reading end tag."},
    };
    for (const auto& [text, error] : cases) EXPECT_EQ(error, ParseError(text)) << text.substr(0, 40);
}

TEST(GuardedTinyXml, TheLimitCountsOnlyWhatTinyXmlReadsAsElements) {
    const std::string deep = Repeat("<a>", 1000);
    // Nested(256) sits exactly on the limit. The thousand <a/> are siblings, so they reach depth 2
    // however many there are.
    const std::string cases[] = {
        Nested(256),
        "<r>" + Repeat("<a/>", 1000) + "</r>",
        "<r><!--" + deep + "--></r>",
        "<r><![CDATA[" + deep + "]]></r>",
        "<r x='" + deep + "' y=\"" + deep + "\"/>",
        "<?xml version=\"" + deep + "\"?><r/>",
        "<r>" + Repeat("&lt;a&gt;", 1000) + "</r>",
        // Zero bytes end the text, as in TinyXML's own loader.
        std::string("<r/>\0", 5) + deep,
    };
    for (const std::string& text : cases) EXPECT_EQ("", ParseError(text)) << text.substr(0, 40);
}

// The scan reads a text where TinyXML reads it, also where a lead byte swallows the markup after
// it or markup hides inside comments, sections, values and unknown tags: the depth it finds is
// the depth of TinyXML's tree.
TEST(GuardedTinyXml, TheScanFindsTheDepthOfTinyXmlsTree) {
    // In the first case F0 announces a four-byte character, which takes in the three bytes of
    // "<a>" and leaves r as the one element. In the second, E0 takes in the quote and the bracket
    // after it, so the value ends at the next quote.
    const std::pair<std::string, int> cases[] = {
        {"<r>\xF0<a>x</r>", 1},
        {"<r x=\"\xE0\"><\"><b/></r>", 2},
        {"<r><!-- <a> --><b/></r>", 2},
        {"<r><![CDATA[<a><a>]]><b><c/></b></r>", 3},
        {"<r x='>' y=\"'<a>'\"><b/></r>", 2},
        {"<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e \"x\">]><r/>", 0},
        {"<r>&#x3C;a&gt;</r>", 1},
        {"<r>\n<?xml version=\"1.0\"?><a/></r>", 2},
        {"<\xEF\xBB\xBFr><a/></r>", 2},
        {"<r><?pi <a>?><b/></r>", 2},
    };
    for (const auto& [text, depth] : cases) {
        TiXmlDocument document;
        std::string error;
        EXPECT_TRUE(TXML::ParseTinyXml(text.data(), text.size(), document, error)) << text << ": " << error;
        EXPECT_EQ(depth, ElementDepth(document)) << text;
        // Parsing alone would not show a scan that counts too few or too many levels below 256, so
        // its number is compared too.
        EXPECT_EQ(depth, TXML::ScanTinyXmlNesting(TXML::PadForTinyXml(text.data(), text.size()), 256).depth) << text;
    }
}

TEST(GuardedTinyXml, PaddingEndsTheTextAtItsFirstZeroByte) {
    const std::vector<char> padded = TXML::PadForTinyXml("ab\0cd", 5);
    EXPECT_EQ(std::vector<char>({'a', 'b', 0, 0, 0, 0, 0, 0, 0, 0}), padded);
    EXPECT_EQ(TXML::kTinyXmlPadding, TXML::PadForTinyXml("", 0).size());
}

TEST(GuardedTinyXml, FilesReadLikeTinyXmlsOwnLoader) {
    TestSupport::TempFolder folder;
    // Both \r\n and a lone \r have to arrive as a single \n.
    const std::string path = folder.Write("doc.xml", "<r x='1\r\n2\r3'><b/></r>");
    TiXmlDocument document;
    std::string error;
    ASSERT_TRUE(TXML::LoadTinyXmlFile(path, document, error)) << error;
    EXPECT_EQ(path, document.Value());
    EXPECT_STREQ("1\n2\n3", document.RootElement()->Attribute("x"));

    // The document still holds the tree of doc.xml here, so a failed load must also empty it.
    EXPECT_FALSE(TXML::LoadTinyXmlFile(folder / "missing.xml", document, error));
    EXPECT_EQ("Cannot read the file.", error);
    EXPECT_EQ(nullptr, document.FirstChild());
    folder.Write("deep.xml", Nested(1000));
    EXPECT_FALSE(TXML::LoadTinyXmlFile(folder / "deep.xml", document, error));
    EXPECT_EQ("Line 1, column 769: elements nested deeper than 256.", error);
}

}  // namespace
