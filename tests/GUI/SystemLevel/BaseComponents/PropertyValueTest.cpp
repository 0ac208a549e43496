/*
 * Checks a value that holds one of several types or nothing at all. Reading is strict and throws
 * on a type mismatch, while Assign converts the source to the type the target already has.
 * Comparison does not convert, so the assignment cases build their expected value in the target's
 * type and compare with Equals.
 */
#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using GUI::PropertyValue;

// Gives the text form as a string, used both in the checks of that form and in failure messages.
std::string Written(const PropertyValue& value) {
    std::ostringstream out;
    GUI::WritePropertyValue(out, value);
    return out.str();
}

TEST(PropertyValue, NewValuesAreEmptyAndTypedOnesHoldTheirMember) {
    const PropertyValue empty;
    EXPECT_EQ(GUI::VT_EMPTY, empty.GetType());
    EXPECT_STREQ("EmptyType", GUI::ValueTypeName(empty));
    EXPECT_EQ(7, PropertyValue(7).GetInt());
    EXPECT_TRUE(PropertyValue(true).GetBool());
    EXPECT_EQ(2.5f, PropertyValue(2.5f).GetFloat());
    EXPECT_EQ("x", PropertyValue("x").GetString());
    // A null C string is accepted and becomes an empty string value.
    EXPECT_EQ("", PropertyValue(static_cast<const char*>(nullptr)).GetString());
    EXPECT_STREQ("string", GUI::ValueTypeName(PropertyValue(std::string("s"))));
}

TEST(PropertyValue, ReadingAnotherTypeThrowsBadGetAndChangesNothing) {
    const PropertyValue value(3);
    try {
        (void)value.GetBool();
        FAIL() << "no bad_get";
    } catch (const GUI::bad_get& error) {
        EXPECT_STREQ("bad_get: failed value get using get", error.what());
    }
    EXPECT_THROW((void)value.GetString(), GUI::bad_get);
    EXPECT_THROW((void)PropertyValue().GetInt(), GUI::bad_get);
    // The failed reads above leave the value as it was.
    EXPECT_EQ(3, value.GetInt());
}

// One conversion: target supplies the wanted type and a starting value that normally differs from
// the expected one, so an assignment that did nothing would be noticed. The text in what labels a
// failure.
struct AssignCase {
    const char* what;
    PropertyValue target;
    PropertyValue source;
    PropertyValue expected;
};

class Assign : public testing::TestWithParam<AssignCase> {};

TEST_P(Assign, ConvertsToTheTargetsType) {
    // Copied because Assign writes into the target, while the test parameter is const.
    AssignCase c = GetParam();
    PropertyValue::Assign(c.target, c.source);
    EXPECT_TRUE(PropertyValue::Equals(c.expected, c.target))
        << c.what << ": got" << Written(c.target) << ", expected" << Written(c.expected);
}

// Text is read as far as it forms a number, so "12abc" gives 12 and "abc" gives 0. Numbers too
// large for an int stop at 2147483647, and fractions are cut towards zero, so -2.9 gives -2. A
// float counts as true only when it is clearly positive, so -3.0 and 0.000001 are false, whereas
// the int -1 is true. An empty source leaves the target alone, and an empty target takes over the
// source's type.
INSTANTIATE_TEST_SUITE_P(
    PropertyValue, Assign,
    testing::Values(AssignCase{"int to string", PropertyValue(""), PropertyValue(7), PropertyValue("7")},
                    AssignCase{"float to string", PropertyValue(""), PropertyValue(2.5f), PropertyValue("2.50000000")},
                    AssignCase{"bool to string", PropertyValue("x"), PropertyValue(true), PropertyValue("true")},
                    AssignCase{"negative float to bool", PropertyValue(true), PropertyValue(-3.0f), PropertyValue(false)},
                    AssignCase{"tiny float to bool", PropertyValue(true), PropertyValue(0.000001f), PropertyValue(false)},
                    AssignCase{"Yes to bool", PropertyValue(false), PropertyValue("Yes"), PropertyValue(true)},
                    AssignCase{"no to bool", PropertyValue(true), PropertyValue("no"), PropertyValue(false)},
                    AssignCase{"12abc to int", PropertyValue(0), PropertyValue("12abc"), PropertyValue(12)},
                    AssignCase{"text to int", PropertyValue(4), PropertyValue("abc"), PropertyValue(0)},
                    AssignCase{"huge text to int", PropertyValue(0), PropertyValue("99999999999"), PropertyValue(2147483647)},
                    AssignCase{"float to int truncates", PropertyValue(0), PropertyValue(-2.9f), PropertyValue(-2)},
                    AssignCase{"huge float to int", PropertyValue(0), PropertyValue(1e20f), PropertyValue(2147483647)},
                    AssignCase{"bool to int", PropertyValue(0), PropertyValue(true), PropertyValue(1)},
                    AssignCase{"int to float", PropertyValue(0.5f), PropertyValue(3), PropertyValue(3.0f)},
                    AssignCase{"text to float", PropertyValue(0.0f), PropertyValue("1.25x"), PropertyValue(1.25f)},
                    AssignCase{"int to bool", PropertyValue(false), PropertyValue(-1), PropertyValue(true)},
                    AssignCase{"empty source", PropertyValue(9), PropertyValue(), PropertyValue(9)},
                    AssignCase{"into empty", PropertyValue(), PropertyValue("s"), PropertyValue("s")},
                    AssignCase{"same type", PropertyValue(1), PropertyValue(2), PropertyValue(2)}));

TEST(PropertyValue, AssignIntoAnEmptyTargetCopiesEveryMember) {
    PropertyValue target;
    // An empty target has no type to convert to, so it becomes an int holding 5.
    PropertyValue::Assign(target, PropertyValue(5));
    EXPECT_EQ(GUI::VT_INT, target.GetType());
    EXPECT_EQ(5, target.GetInt());
}

TEST(PropertyValue, EqualsComparesTypeThenMember) {
    // Assign would turn true into 1, but Equals compares the types first and finds them different.
    EXPECT_FALSE(PropertyValue::Equals(PropertyValue(1), PropertyValue(true)));
    EXPECT_TRUE(PropertyValue::Equals(PropertyValue(), PropertyValue()));
    EXPECT_TRUE(PropertyValue::Equals(PropertyValue("a"), PropertyValue("a")));
    EXPECT_FALSE(PropertyValue::Equals(PropertyValue("a"), PropertyValue("b")));
    EXPECT_TRUE(PropertyValue::Equals(PropertyValue(0.5f), PropertyValue(0.5f)));
}

TEST(PropertyValue, WritesItsTextForm) {
    // This form differs from conversion to a string: a bool is written as 1 rather than "true",
    // and 2.5 without padding zeros. A typed value starts with a space and its type name; an empty
    // one has no leading space.
    EXPECT_EQ(" bool 1", Written(PropertyValue(true)));
    EXPECT_EQ(" int -4", Written(PropertyValue(-4)));
    EXPECT_EQ(" float 2.5", Written(PropertyValue(2.5f)));
    EXPECT_EQ(" string a b", Written(PropertyValue("a b")));
    EXPECT_EQ("Unknown Type", Written(PropertyValue()));
}

TEST(PropertyValue, TheSharedEmptyValueIsOneObject) {
    // Compares addresses, not contents: repeated calls must return a reference to the same object.
    EXPECT_EQ(&GUI::EmptyPropertyValue(), &GUI::EmptyPropertyValue());
    EXPECT_EQ(GUI::VT_EMPTY, GUI::EmptyPropertyValue().GetType());
}

}  // namespace
