/*
 * Checks how eTag compares, orders and stores text: equal text gives equal tags sharing one
 * interned string, case matters, and empty text gives the zero tag.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Tag.h"

TEST(Tag, SameTextIsTheSameTag) {
    const std::string text = "kingdom_red";
    const eTag a(text);
    const eTag b("kingdom_red");
    const eTag c(std::string_view("kingdom_red"));
    EXPECT_EQ(a, b);
    EXPECT_EQ(b, c);
    EXPECT_EQ(a.c_str(), b.c_str());  // one interned text
    EXPECT_STREQ("kingdom_red", a.c_str());
}

TEST(Tag, CaseSensitive) {
    EXPECT_NE(eTag("DEATH"), eTag("death"));
}

TEST(Tag, ZeroIsTheEmptyTag) {
    EXPECT_TRUE(eTag::ZERO.empty());
    EXPECT_EQ(eTag::ZERO, eTag());
    EXPECT_EQ(eTag::ZERO, eTag(""));
    // A null pointer counts as empty text here. The cast makes it a const char*, so the pointer
    // form is the one tested.
    EXPECT_EQ(eTag::ZERO, eTag(static_cast<const char*>(nullptr)));
    EXPECT_STREQ("", eTag::ZERO.c_str());
    EXPECT_FALSE(eTag("x").empty());
}

TEST(Tag, OrdersByTextBytewise) {
    // Upper case before lower case, and bytes above 127 after ASCII, whatever the order of making.
    const std::vector<std::string> made = {"zulu", "\xC3\xA9t\xC3\xA9", "Alpha", "", "alpha", "alp", "Zulu"};
    // The set sorts with the tag's operator<, so walking it shows text order; "alp" precedes
    // "alpha" because a prefix sorts first.
    std::set<eTag> tags;
    for (const std::string& text : made) tags.insert(eTag(text));
    std::vector<std::string> order;
    for (const eTag& tag : tags) order.push_back(tag.str());
    const std::vector<std::string> expected = {"", "Alpha", "Zulu", "alp", "alpha", "zulu", "\xC3\xA9t\xC3\xA9"};
    EXPECT_EQ(expected, order);
    EXPECT_FALSE(eTag("a") < eTag("a"));
}
