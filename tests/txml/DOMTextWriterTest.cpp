/*
 * Builds trees by hand, writes them with WriteText and compares the output byte for byte with the
 * expected text. The flag given to WriteText selects the UTF-8 form when true and the windows-1251
 * form when false, which changes the header and the bytes of names and texts. Lines end in CR LF
 * throughout, so the expected strings spell it out.
 */
#include "txml/DOMTextWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TxmlTestSupport.h"

namespace {

using TxmlTest::WriteText;

const char* const kHeader1251 = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n";
const char* const kHeaderUtf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// A node without children or values closes itself, even if it has attributes; as soon as it has
// content it gets an opening and a closing line.
TEST(DOMTextWriterTest, ShortFormsAndIndentation) {
    TXML::Node root("Root");
    root.AddAttrString("id", "a&b'c\"<d>");
    root.AddNode("Bare");
    TXML::Node& attrs = root.AddNode("Attrs");
    attrs.AddAttrInt("n", 3);
    TXML::Node& deep = root.AddNode("Deep");
    deep.AddNode("Leaf").AddBool("on", true);

    EXPECT_EQ(std::string(kHeader1251) +
                  "<Root id=\"a&amp;b&apos;c&quot;&lt;d&gt;\">\r\n"
                  "\t<Bare/>\r\n"
                  "\t<Attrs n=\"3\"/>\r\n"
                  "\t<Deep>\r\n"
                  "\t\t<Leaf>\r\n"
                  "\t\t\t<b_on>true</b_on>\r\n"
                  "\t\t</Leaf>\r\n"
                  "\t</Deep>\r\n"
                  "</Root>\r\n",
              WriteText(&root, false));
    // A null root is allowed and gives the header alone.
    EXPECT_EQ(kHeaderUtf8, WriteText(nullptr, true));
}

TEST(DOMTextWriterTest, IndentationStopsGrowingAtItsDeepestLevel) {
    constexpr size_t kLimit = TXML::DOMTextWriter::kMaxIndentDepth;
    // Two levels past the limit, so that several lines must share the same capped indentation.
    constexpr size_t kDeepest = kLimit + 2;
    TXML::Node root("n");
    TXML::Node* deepest = &root;
    for (size_t depth = 1; depth <= kDeepest; ++depth)
        deepest = &deepest->AddNode("n");
    deepest->AddInt("v", 1);

    // Mirrors the cap: one tab for each level up to kLimit, and no more below that.
    const auto tabs = [&](size_t depth) { return std::string(std::min(depth, kLimit), '\t'); };
    std::string expected = kHeaderUtf8;
    for (size_t depth = 0; depth <= kDeepest; ++depth)
        expected += tabs(depth) + "<n>\r\n";
    // A value is indented one tab deeper than its node even where the node's own indentation has
    // stopped growing.
    expected += tabs(kDeepest) + "\t<i_v>1</i_v>\r\n";
    // Walks back up with an unsigned counter: the test decrements first, so the body sees kDeepest
    // down to 0 and the loop ends without running below zero in the body.
    for (size_t depth = kDeepest + 1; depth-- > 0;)
        expected += tabs(depth) + "</n>\r\n";
    EXPECT_EQ(expected, WriteText(&root, true));
}

// The element name is the kind's prefix, an underscore and the value's name, so the string s
// becomes s_s. Floats are written with eight decimals, the colour is split into decimal channels
// (0x80 becomes a=128), and an empty string or byte array closes itself.
TEST(DOMTextWriterTest, EveryValueKindHasItsForm) {
    TXML::Node n("n");
    n.AddNode("Child");  // children come after the values
    n.AddInt("i", -12);
    n.AddFloat("f", 0.5f);
    n.AddString("s", "x<y");
    n.AddString("e", "");
    n.AddBool("b", false);
    n.AddIPoint2("ip", TXML::IPoint2{1, -2});
    n.AddPoint2("p2", TXML::Point2{0.5f, 2});
    n.AddPoint3("p3", TXML::Point3{1, 2, 3});
    n.AddColor("c", 0x80FF0000u);
    n.AddByteArray("a", TXML::ByteArray{0, 1, 0xFE, 0xFF});
    n.AddByteArray("none", TXML::ByteArray{});
    n.AddSize("sz", TXML::Size{640, 480});
    n.AddRect("r", TXML::Rect{1, 2, 3, 4});

    EXPECT_EQ(std::string(kHeaderUtf8) +
                  "<n>\r\n"
                  "\t<i_i>-12</i_i>\r\n"
                  "\t<f_f>0.50000000</f_f>\r\n"
                  "\t<s_s>x&lt;y</s_s>\r\n"
                  "\t<s_e/>\r\n"
                  "\t<b_b>false</b_b>\r\n"
                  "\t<ip2_ip x=\"1\" y=\"-2\"/>\r\n"
                  "\t<p2_p2 x=\"0.50000000\" y=\"2.00000000\"/>\r\n"
                  "\t<p3_p3 x=\"1.00000000\" y=\"2.00000000\" z=\"3.00000000\"/>\r\n"
                  "\t<c_c r=\"255\" g=\"0\" b=\"0\" a=\"128\"/>\r\n"
                  "\t<a_a>AAH+/w==</a_a>\r\n"
                  "\t<a_none/>\r\n"
                  "\t<sz_sz w=\"640\" h=\"480\"/>\r\n"
                  "\t<r_r x=\"1\" y=\"2\" w=\"3\" h=\"4\"/>\r\n"
                  "\t<Child/>\r\n"
                  "</n>\r\n",
              WriteText(&n, true));
}

TEST(DOMTextWriterTest, TheSingleByteFormConvertsNamesAndTexts) {
    // "Имя" and "Привет" in UTF-8 (memory) and in windows-1251 (the file).
    const std::string nameUtf8 = "\xD0\x98\xD0\xBC\xD1\x8F";
    const std::string textUtf8 = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";
    TXML::Node n("n");
    n.AddAttrString(nameUtf8.c_str(), textUtf8);
    n.AddString(nameUtf8.c_str(), textUtf8);

    // Every Cyrillic letter shrinks from two bytes to one: the name goes from six bytes to three
    // and the text from twelve to six. The attribute name and the closing tag are converted as
    // well.
    EXPECT_EQ(std::string(kHeader1251) + "<n \xC8\xEC\xFF=\"\xCF\xF0\xE8\xE2\xE5\xF2\">\r\n" +
                  "\t<s_\xC8\xEC\xFF>\xCF\xF0\xE8\xE2\xE5\xF2</s_\xC8\xEC\xFF>\r\n</n>\r\n",
              WriteText(&n, false));
    // UTF-8 files carry the memory's text as it is.
    EXPECT_NE(std::string::npos, WriteText(&n, true).find(">" + textUtf8 + "</s_" + nameUtf8 + ">"));
}

}  // namespace
