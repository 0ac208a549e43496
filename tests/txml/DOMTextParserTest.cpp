/*
 * Runs short XML texts through the text parser and compares the resulting tree, or the whole error
 * message, with what is expected. Most tests go through ParseText, which hands back an owning root
 * and reports errors under the name t.xml by default, while MessageOf turns the expected exception
 * into its text. Two tests build the stream and the parser themselves, pass Load a null root
 * pointer and delete the root they get. Besides errors, the tests cover value forms, line breaks,
 * code pages and nesting depth.
 */
#include "txml/DOMTextParser.h"

#include <gtest/gtest.h>

#include <string>

#include "StdLibrary/IO/FileStreamIn.h"
#include "TxmlTestSupport.h"
#include "support/BoxCapture.h"
#include "support/TempFolder.h"

namespace {

using TxmlTest::MessageOf;
using TxmlTest::ParseText;

// One row of the error table. The message is compared whole, so a change of wording, line or
// column in the parser fails the row.
struct Malformed {
    const char* input;
    const char* message;
};

TEST(DOMTextParserTest, MalformedInputsNameFileLineAndColumn) {
    // Columns on the first line count from 0: in <root a=1/> the digit stands at 8. After a line
    // break the first character is column 1, so in the second line of the </child> case the tab is
    // 1 and the bracket 2. A value that cannot be read is reported at its opening bracket, as in
    // the i_level rows at column 6, while a bad entity is reported past the closing quote or tag,
    // with its own position inside the value.
    const Malformed cases[] = {
        {"hello", "file(t.xml)line(1)col(0): Root item expected"},
        {"<?xml version=\"1.0\"", "file(t.xml)line(1)col(0): incomplete header"},
        {"<root>\n<!-- open", "file(t.xml)line(2)col(1): incomplete comment"},
        {"<root a=1/>", "file(t.xml)line(1)col(8): '\"' expected"},
        {"<root a\"x\"/>", "file(t.xml)line(1)col(7): '=' expected"},
        {"<root a=\"x/>", "file(t.xml)line(1)col(8): incomplete string"},
        {"<root><=/></root>", "file(t.xml)line(1)col(7): unexpected character in identifier"},
        {"<root><child", "file(t.xml)line(1)col(11): incomplete identifier"},
        {"<root>\n", "file(t.xml)line(2)col(0): unexpected symbol - TXML::Value or TXML::Node declaration expected"},
        {"<root><i_level>x</i_level></root>", "file(t.xml)line(1)col(6): int value expected"},
        {"<root><i_level></i_level></root>", "file(t.xml)line(1)col(6): int value expected"},
        {"<root><f_speed>fast</f_speed></root>", "file(t.xml)line(1)col(6): float value expected"},
        {"<root><c_tint r=\"1\" g=\"x\" b=\"0\" a=\"0\"/></root>", "file(t.xml)line(1)col(6): 'g' - int value expected"},
        {"<root><p3_d x=\"1\" y=\"2\" z=\"\"/></root>", "file(t.xml)line(1)col(6): 'z' - float value expected"},
        {"<root><ip2_cell y=\"1\" x=\"2\"/></root>", "file(t.xml)line(1)col(17): attribute 'x' expected"},
        {"<root><p2_pos x=\"1\"/></root>", "file(t.xml)line(1)col(21): attribute 'y' expected"},
        {"<root><i_>1</i_></root>", "file(t.xml)line(1)col(6): TXML::Value - non-empty name expected"},
        {"<root><s_x>abc", "file(t.xml)line(1)col(6): incomplete value"},
        {"<root><s_t>a &amp b</s_t></root>", "file(t.xml)line(1)col(25): invalid entity in value near pos 2: 'a &amp b'"},
        {"<root a=\"&#65;\"/>", "file(t.xml)line(1)col(15): invalid entity in value near pos 0: '&#65;'"},
        {"<root>\n\t<i_a>1</i_b>\n</root>",
         "file(t.xml)line(2)col(8): '</i_a>' expected to close TXML::Value at file(t.xml)line(2)col(2)"},
        {"<root>\n\t<child>\n</root>",
         "file(t.xml)line(3)col(7): '</child>' expected to close TXML::Node at file(t.xml)line(2)col(2)"},
        {"<root><ip2_c x=\"1\" y=\"2\"></root>",
         "file(t.xml)line(1)col(24): unexpected symbol - TXML::Value or TXML::Node declaration expected"},
    };
    for (const Malformed& c : cases)
        EXPECT_EQ(c.message, MessageOf<TXML::ESyntaxError>([&] { ParseText(c.input); })) << c.input;
}

// Names and texts of the file are quoted cut to 256 bytes, so that a huge one gives the error that
// names the file instead of failing the formatter's length check. A name of a windows-1251 file
// grows as it becomes UTF-8, and is cut on a character's boundary.
TEST(DOMTextParserTest, HugeNamesAndTextsAreQuotedCut) {
    const std::string big(64 * 1024, 'a');
    const std::string cut = big.substr(0, 256) + "...";
    const std::string euros(64 * 1024, '\x88');  // windows-1251 for the euro sign, three bytes in UTF-8
    std::string euroCut;
    // Each euro sign takes three bytes, so 256 / 3 = 85 whole characters fit, 255 bytes in all. An
    // 86th would end at byte 258, past the limit.
    for (int i = 0; i < 256 / 3; ++i)
        euroCut += "\xE2\x82\xAC";
    euroCut += "...";
    const auto col = [](size_t column) { return std::to_string(column); };

    // The 256 bytes cover the whole quoted piece, prefix included: i_ leaves room for 254 letters
    // of the long name and an ampersand leaves room for 255. Columns grow with the input. In the
    // i_ case the tab, the bracket and the prefix take columns 1 to 4, the letters end at size +
    // 4, then come the bracket and the digit, so the closing tag starts at size + 7.
    const struct {
        std::string input;
        std::string message;
    } cases[] = {
        {"<root>\n\t<" + big + ">\n</root>",
         "file(t.xml)line(3)col(7): '</" + cut + ">' expected to close TXML::Node at file(t.xml)line(2)col(2)"},
        {"<root>\n\t<" + euros + ">\n</root>",
         "file(t.xml)line(3)col(7): '</" + euroCut + ">' expected to close TXML::Node at file(t.xml)line(2)col(2)"},
        {"<root>\n\t<i_" + big + ">1</i_b>\n</root>",
         "file(t.xml)line(2)col(" + col(big.size() + 7) + "): '</i_" + big.substr(0, 254) +
             "...>' expected to close TXML::Value at file(t.xml)line(2)col(2)"},
        {"<root a=\"&" + big + "\"/>",
         "file(t.xml)line(1)col(" + col(big.size() + 11) + "): invalid entity in value near pos 0: '&" +
             big.substr(0, 255) + "...'"},
        {"<root><s_t>" + big + "&x</s_t></root>",
         "file(t.xml)line(1)col(" + col(big.size() + 19) + "): invalid entity in value near pos " + col(big.size()) +
             ": '" + cut + "'"},
    };
    // Must exist before the first parse, so that a message box raised by one of the cases is
    // recorded and fails the check after the loop.
    TestSupport::BoxCapture boxes;
    for (const auto& c : cases)
        EXPECT_EQ(c.message, MessageOf<TXML::ESyntaxError>([&] { ParseText(c.input); })) << c.input.substr(0, 20);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(DOMTextParserTest, AnEmptyStreamAndANamelessDocument) {
    EXPECT_EQ("file(t.xml)line(1)col(0): Cannot read xml from empty stream",
              MessageOf<TXML::ESyntaxError>([] { ParseText(""); }));
    EXPECT_EQ("file(<?})line(1)col(0): Root item expected", MessageOf<TXML::ESyntaxError>([] { ParseText("x", ""); }));
}

// Load stores the root in the caller's pointer before it has read the children. When it throws,
// the caller therefore holds a partial tree, here with the child read before the bad value, and
// has to delete it.
TEST(DOMTextParserTest, TheRootIsHandedOverBeforeAnError) {
    const std::string text = "<root><done/><i_bad>x</i_bad></root>";
    StdLib::MemoryStreamIn in(static_cast<int>(text.size()), text.data());
    TXML::DOMTextParser parser(in, "t.xml");
    // Starts as null so that the assertion after the throw shows that Load itself set it.
    TXML::Node* root = nullptr;
    EXPECT_THROW(parser.Load(root), TXML::ESyntaxError);
    ASSERT_NE(nullptr, root);
    EXPECT_EQ("root", root->GetName());
    EXPECT_TRUE(root->HasNode("done"));
    delete root;
}

// A simple value without text is accepted only in its self-closing form for numbers: <i_n/> gives
// 0 here, whereas <i_level></i_level> is an error in the table of malformed inputs.
TEST(DOMTextParserTest, SelfClosingSimpleValuesReadAsZero) {
    const auto root = ParseText("<r><i_n/><f_x/><b_on/><s_s/><a_blob/></r>");
    EXPECT_EQ(0, root->GetInt("n"));
    EXPECT_EQ(0.0f, root->GetFloat("x"));
    EXPECT_FALSE(root->GetBool("on"));
    EXPECT_EQ("", root->GetString("s"));
    // Values are numbered from 0 in document order, so the blob, the fifth one, has index 4.
    EXPECT_TRUE(root->GetByteArray(4).empty());
}

TEST(DOMTextParserTest, ValuesAndChildrenInAnyOrder) {
    const auto root = ParseText(
        "<Unit id=\"a&lt;b\" <!-- between --> kind=\"x\">\r\n"
        "\t<Perk/>\r\n"
        "\t<s_title>Sir &quot;Ed&quot; &amp; co</s_title>\r\n"
        "\t<b_hero>YES</b_hero><b_no>yes </b_no>\r\n"
        "\t<c_tint r=\"255\" g=\"0\" b=\"0\" a=\"128\"/>\r\n"
        "\t<r_area x=\"1\" y=\"2\" w=\"3\" h=\"4\"\r\n"  // no end mark: the next element reads normally
        "\t<ip2_cell x=\"-3\" y=\"+4\"/>\r\n"
        "\t<f_speed>1.5e1</f_speed><a_data>AAH+/w==</a_data>\r\n"
        "\t< sz_frame\r\n w=\"640\"\r\n h=\"480\" />\r\n"
        "</Unit  > trailing text is ignored <");
    EXPECT_EQ("a<b", root->GetAttrString("id"));
    EXPECT_EQ("x", root->GetAttrString("kind"));
    // Elements with a value prefix become values, not child nodes, so Perk is the single child
    // even though it stands before them.
    ASSERT_EQ(1, root->GetNodeCount());
    EXPECT_EQ("Perk", root->GetNode(0).GetName());
    EXPECT_EQ("Sir \"Ed\" & co", root->GetString("title"));
    // The word is matched without regard to case, but surrounding space counts: YES is true, and
    // yes followed by a space is false.
    EXPECT_TRUE(root->GetBool("hero"));
    EXPECT_FALSE(root->GetBool("no"));
    // The colour packs alpha, red, green and blue from the high byte down: a=128 is 0x80 and r=255
    // is 0xFF, which gives 0x80FF0000.
    EXPECT_EQ(0x80FF0000u, root->GetColor(root->FindValue("tint")));
    EXPECT_EQ(3, root->GetRect(root->FindValue("area")).w);
    EXPECT_EQ(4, root->GetIPoint2("cell").y);
    EXPECT_EQ(15.0f, root->GetFloat("speed"));
    // The text is base64: AAH+ holds the bytes 0, 1 and 0xFE, and /w== holds the last one, 0xFF.
    EXPECT_EQ((TXML::ByteArray{0, 1, 0xFE, 0xFF}), root->GetByteArray(root->FindValue("data")));
    EXPECT_EQ(480, root->GetSize(root->FindValue("frame")).h);
}

// A single break right after the opening tag is dropped. Spaces and breaks before the closing tag
// belong to the text, and breaks inside it stay as written, whether CR LF or a bare LF.
TEST(DOMTextParserTest, StringTextKeepsTrailingBreaksButNotALeadingOne) {
    const auto root = ParseText("<r><s_a>\r\nline one\r\nline two \r\n</s_a><s_b>x\ny</s_b></r>");
    EXPECT_EQ("line one\r\nline two \r\n", root->GetString("a"));
    EXPECT_EQ("x\ny", root->GetString("b"));
}

// Standard XML turns a line break in an attribute value into a space. This parser keeps the bytes,
// so texts with several lines survive in attributes.
TEST(DOMTextParserTest, AttributeValuesKeepTheirLineBreaks) {
    const auto root = ParseText("<r note=\"one\r\ntwo\nthree\"/>");
    EXPECT_EQ("one\r\ntwo\nthree", root->GetAttrString("note"));
}

// A name directly followed by CR LF or LF must stop there, in opening and closing tags alike.
// Otherwise the break would become part of the name, and the closing tag would not match.
TEST(DOMTextParserTest, ALineBreakEndsAName) {
    const auto root = ParseText("<root\r\nlevel=\"3\">\r\n\t<child\nid=\"1\"/>\r\n</root\r\n>");
    EXPECT_EQ("root", root->GetName());
    EXPECT_EQ(3, root->GetAttrInt("level"));
    EXPECT_EQ("1", root->GetNode(0).GetAttrString("id"));
}

TEST(DOMTextParserTest, TheHeaderChoosesTheCodePageOfTexts) {
    // "Привет" in windows-1251, and in UTF-8.
    const std::string cp1251 = "\xCF\xF0\xE8\xE2\xE5\xF2";
    const std::string utf8 = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";

    // Attribute values, value names and texts are all converted. The tree holds UTF-8 whatever the
    // file used, so the six single bytes come back as twelve.
    const auto single = ParseText("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<r t=\"" + cp1251 +
                                  "\"><s_" + cp1251 + ">" + cp1251 + "</s_" + cp1251 + "></r>");
    EXPECT_EQ(utf8, single->GetAttrString("t"));
    EXPECT_EQ(utf8, single->GetValueName(0));
    EXPECT_EQ(utf8, single->GetString(0));

    const auto declared = ParseText("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><s_t>" + utf8 + "</s_t></r>");
    EXPECT_EQ(utf8, declared->GetString("t"));
    // A byte order mark is enough to select UTF-8 when there is no header.
    const auto bom = ParseText("\xEF\xBB\xBF<r><s_t>" + utf8 + "</s_t></r>");
    EXPECT_EQ(utf8, bom->GetString("t"));
    // Lower case does not count as UTF-8: the bytes are taken as windows-1251.
    const auto lower = ParseText("<?xml version=\"1.0\" encoding=\"utf-8\"?><r><s_t>" + cp1251 + "</s_t></r>");
    EXPECT_EQ(utf8, lower->GetString("t"));
}

// A file stream takes the place of the memory stream here, so the parser has to get its bytes by
// reading instead of from a ready buffer.
TEST(DOMTextParserTest, ReadsAStreamThatDoesNotHoldItsBytesInMemory) {
    TestSupport::TempFolder folder;
    const std::string path = folder.Write("a.xml", "<r><i_n>7</i_n></r>");
    StdLib::FileStreamIn in(path.c_str());
    TXML::DOMTextParser parser(in, path.c_str());
    TXML::Node* root = nullptr;
    parser.Load(root);
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(7, root->GetInt("n"));
    delete root;
}

// The parser has to keep its open nodes somewhere other than the call stack. The tree's destructor
// also runs at this depth when the test ends, so it is exercised too.
TEST(DOMTextParserTest, DeepNestingDoesNotExhaustTheStack) {
    const int depth = 20000;
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<n>";
    text += "<i_v>1</i_v>";
    for (int i = 0; i < depth; ++i)
        text += "</n>";
    const auto root = ParseText(text);
    const TXML::Node* node = root.get();
    // The root is the first level, so the loop steps down 19999 times to reach 20000.
    int levels = 1;
    while (node->GetNodeCount() > 0) {
        node = &node->GetNode(0);
        ++levels;
    }
    EXPECT_EQ(depth, levels);
    EXPECT_EQ(1, node->GetInt("v"));
}

}  // namespace
