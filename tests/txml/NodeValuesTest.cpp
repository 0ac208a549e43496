/*
 * Tests the typed values a node holds next to its children and attributes: adding, reading by
 * index or name, replacing, and moving whole lists in and out. A value has a name, a kind and a
 * place in the order of adding. Unlike attributes, values keep their kind, so reading or setting
 * one as another kind throws, with the call, the name and both kinds in the text. Names may
 * repeat: single lookups take the first, list calls take them all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TxmlTestSupport.h"
#include "txml/Node.h"

namespace {

using TxmlTest::MessageOf;
using TXML::Node;

// The queries answer a miss with -1, an empty name or TYPE_UNDEFINED and do not throw. Only the
// typed getters treat a miss as an error.
TEST(NodeValuesTest, QueriesFindTheFirstValueOfAName) {
    Node unit("unit");
    unit.AddInt("level", 3);
    unit.AddInt("level", 5);
    unit.AddString("title", "Sir");

    EXPECT_EQ(3, unit.GetValueCount());
    EXPECT_EQ(0, unit.FindValue("level"));
    EXPECT_EQ(2, unit.FindValue("title"));
    EXPECT_EQ(-1, unit.FindValue("lvl"));
    EXPECT_EQ(-1, unit.FindValue(""));
    EXPECT_EQ(-1, unit.FindValue(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(unit.HasValue("title"));
    EXPECT_EQ("title", unit.GetValueName(2));
    EXPECT_EQ("", unit.GetValueName(3));
    EXPECT_EQ(TXML::TYPE_STRING, unit.GetValueType(2));
    EXPECT_EQ(TXML::TYPE_UNDEFINED, unit.GetValueType(-1));
    EXPECT_EQ(TXML::TYPE_INT, unit.GetValueType("level"));
    EXPECT_EQ(TXML::TYPE_UNDEFINED, unit.GetValueType("hp"));

    std::vector<int> levels;
    // Takes every value named "level" in the order added, 3 then 5, and skips "title" although it
    // is of another kind. GetInt below stops at the first.
    unit.LoadList("level", levels);
    EXPECT_EQ((std::vector<int>{3, 5}), levels);
    EXPECT_EQ(3, unit.GetInt("level"));
}

TEST(NodeValuesTest, GetterErrorsHaveTheirExactTexts) {
    Node unit("unit");
    unit.AddInt("level", 3);
    unit.AddString("title", "Sir");

    EXPECT_EQ("TXML::Node(unit)->GetFloat(): 'level' with type [float] but value type is [int]",
              MessageOf<TXML::EInvalidType>([&] { unit.GetFloat("level"); }));
    EXPECT_EQ("TXML::Node(unit)->GetInt(): cannot find value 'hp'",
              MessageOf<TXML::EValueNotFound>([&] { unit.GetInt("hp"); }));
    // The default stands in for a value that is absent and for nothing else: an empty or null name
    // still throws, and so does a value of the wrong kind.
    EXPECT_EQ(42, unit.GetInt("hp", 42));
    EXPECT_EQ("TXML::Node(unit)->GetInt(): value name must be non-empty string",
              MessageOf<TXML::EInvalidArgument>([&] { unit.GetInt(""); }));
    EXPECT_EQ("TXML::Node(unit)->GetInt(): value name must be non-empty string",
              MessageOf<TXML::EInvalidArgument>([&] { unit.GetInt(nullptr, 1); }));
    EXPECT_EQ("TXML::Node(unit)->GetString(): Invalid index -1 (container.count=2)",
              MessageOf<TXML::EInvalidArgument>([&] { unit.GetString(-1); }));
    EXPECT_EQ("TXML::Node(unit)->GetRect(): Invalid index 2 (container.count=2)",
              MessageOf<TXML::EInvalidArgument>([&] { unit.GetRect(2); }));
    // A default does not excuse the wrong kind.
    EXPECT_EQ("TXML::Node(unit)->GetBool(): 'title' with type [bool] but value type is [string]",
              MessageOf<TXML::EInvalidType>([&] { unit.GetBool("title", true); }));
    EXPECT_EQ("TXML::Node(unit)->AddRect(): value name must be non-empty string",
              MessageOf<TXML::EInvalidArgument>([&] { unit.AddRect("", TXML::Rect{}); }));
    // The refused AddRect must not leave a half-made value behind.
    EXPECT_EQ(2, unit.GetValueCount());
}

// The getters by index below rely on the order of adding: "i" is 0, "p2" is 5, "p3" 6, "c" 7, "a"
// 8, "sz" 9 and "r" 10. A kind added in the middle would shift those after it.
TEST(NodeValuesTest, EveryKindReadsBackWhatWasAdded) {
    Node n("n");
    n.AddInt("i", -4);
    n.AddFloat("f", 0.25f);
    n.AddString("s", "text");
    n.AddBool("b", true);
    n.AddIPoint2("ip", TXML::IPoint2{1, -2});
    n.AddPoint2("p2", TXML::Point2{0.5f, 1.5f});
    n.AddPoint3("p3", TXML::Point3{1, 2, 3});
    n.AddColor("c", 0x80FF0000u);
    n.AddByteArray("a", TXML::ByteArray{1, 2, 3});
    n.AddSize("sz", TXML::Size{640, 480});
    n.AddRect("r", TXML::Rect{1, 2, 3, 4});

    EXPECT_EQ(-4, n.GetInt(0));
    EXPECT_EQ(0.25f, n.GetFloat("f"));
    EXPECT_EQ("text", n.GetString("s"));
    EXPECT_EQ("fallback", n.GetString("missing", "fallback"));
    EXPECT_TRUE(n.GetBool("b"));
    EXPECT_EQ(-2, n.GetIPoint2("ip").y);
    EXPECT_EQ(1.5f, n.GetPoint2(5).y);
    EXPECT_EQ(3.0f, n.GetPoint3(6).z);
    // The colour comes back as the same 32-bit number: the top byte 0x80 is 128, the next 0xFF is
    // 255 and the lower two are 0.
    const TXML::Color c = n.GetColor(7);
    EXPECT_EQ(128u, c >> 24);
    EXPECT_EQ(255u, (c >> 16) & 0xFF);
    EXPECT_EQ(0u, (c >> 8) & 0xFF);
    EXPECT_EQ(0u, c & 0xFF);
    EXPECT_EQ((TXML::ByteArray{1, 2, 3}), n.GetByteArray(8));
    EXPECT_EQ(480, n.GetSize(9).h);
    EXPECT_EQ(4, n.GetRect(10).h);

    // A deep copy owns its own strings and byte arrays.
    Node copy(n);
    // These two kinds keep their contents outside the value itself, so a copy that took over just
    // the pointers would show the changes made here.
    n.SetString("s", "changed");
    n.SetByteArray("a", "xy", 2);
    EXPECT_EQ("text", copy.GetString("s"));
    EXPECT_EQ((TXML::ByteArray{1, 2, 3}), copy.GetByteArray(8));
}

TEST(NodeValuesTest, SettersReplaceInPlaceOrAdd) {
    Node unit("unit");
    // The first SetInt finds no "hp" and adds it, the second replaces it in place, so the count
    // stays 1.
    unit.SetInt("hp", 10);
    unit.SetInt("hp", 12);
    EXPECT_EQ(1, unit.GetValueCount());
    EXPECT_EQ(12, unit.GetInt("hp"));

    unit.AddString("name", "Ed");
    EXPECT_EQ("TXML::Node(unit)->SetInt(): 'name' with type [int] but value type is [string]",
              MessageOf<TXML::EInvalidType>([&] { unit.SetInt("name", 1); }));
    // The name in the text is AddBool: with no value to replace, SetBool goes on to add one, and
    // the adding call refuses the name. SetByteArray checks the name itself and reports as
    // SetByteArray.
    EXPECT_EQ("TXML::Node(unit)->AddBool(): value name must be non-empty string",
              MessageOf<TXML::EInvalidArgument>([&] { unit.SetBool("", true); }));
    unit.SetPoint2("pos", TXML::Point2{1, 2});
    unit.SetPoint2("pos", TXML::Point2{3, 4});
    EXPECT_EQ(3.0f, unit.GetPoint2(unit.FindValue("pos")).x);

    // A length of 0 stores an empty array even though the pointer has data behind it. The next
    // call must then grow the same value instead of adding a second "blob".
    unit.SetByteArray("blob", "abc", 0);
    EXPECT_TRUE(unit.GetByteArray(unit.FindValue("blob")).empty());
    unit.SetByteArray("blob", "abc", 3);
    EXPECT_EQ((TXML::ByteArray{'a', 'b', 'c'}), unit.GetByteArray(unit.FindValue("blob")));
    EXPECT_EQ("TXML::Node(unit)->SetByteArray(): value name must be non-empty string",
              MessageOf<TXML::EInvalidArgument>([&] { unit.SetByteArray(nullptr, "a", 1); }));
    EXPECT_EQ("TXML::Node(unit)->SetByteArray(): 'hp' with type [ByteArray] but value type is [int]",
              MessageOf<TXML::EInvalidType>([&] { unit.SetByteArray("hp", "a", 1); }));
}

TEST(NodeValuesTest, ListsCollectAndAddInOrder) {
    Node list("list");
    list.AddNode("child");
    list.AddAttrString("a", "1");
    const std::vector<std::string> names{"a", "", "c"};
    // True clears the node first, and that covers children and attributes too, not just earlier
    // values of the name. The lists that follow pass false so that the names stay.
    list.AddList("name", names, true);
    EXPECT_EQ(0, list.GetNodeCount());  // cleared first
    EXPECT_EQ(0, list.GetAttrCount());
    const bool flags[] = {true, false};
    list.AddList("flag", flags, 2, false);
    list.AddList("w", std::vector<float>{0.5f, 2.0f}, false);

    std::vector<std::string> outNames{"old"};
    list.LoadList("name", outNames);
    // LoadList replaces what the vector held, so "old" is gone, and it keeps the empty name in the
    // middle.
    EXPECT_EQ(names, outNames);
    std::vector<bool> outFlags;
    list.LoadList("flag", outFlags);
    EXPECT_EQ((std::vector<bool>{true, false}), outFlags);
    std::vector<float> outW;
    list.LoadList(nullptr, outW);
    EXPECT_TRUE(outW.empty());
    // One value of the name with another kind is enough to fail the whole call.
    EXPECT_EQ("TXML::Node(list)->LoadList(): 'flag' with type [float] but value type is [bool]",
              MessageOf<TXML::EInvalidType>([&] { list.LoadList("flag", outW); }));

    Node strings("strings");
    strings.AddString("x", "one");
    strings.AddString("y", "");
    strings.AddString("z", "two");
    std::vector<std::string> all{"zero"};
    strings.GetAllStrings(all);
    // GetAllStrings differs from LoadList twice: it appends, so "zero" stays in front, and it
    // leaves out empty texts, here "y". It takes values of any name, but a value that is not a
    // string makes it throw, under the name of GetString.
    EXPECT_EQ((std::vector<std::string>{"zero", "one", "two"}), all);
    strings.AddInt("n", 1);
    EXPECT_EQ("TXML::Node(strings)->GetString(): 'n' with type [string] but value type is [int]",
              MessageOf<TXML::EInvalidType>([&] { strings.GetAllStrings(all); }));
}

// This form takes a null name, which the other adding calls refuse, and stores it as an empty one,
// so such a value is read by its index. The text ends at the count: 3 characters of "abcdef" are
// "abc".
TEST(NodeValuesTest, ReadersFormOfAddStringTakesCountedText) {
    Node n("n");
    n.AddString("title", "abcdef", 3);
    n.AddString(nullptr, "xyz", 2);
    EXPECT_EQ("abc", n.GetString(0));
    EXPECT_EQ("", n.GetValueName(1));
    EXPECT_EQ("xy", n.GetString(1));
}

}  // namespace
