#include "engine/script/ConsoleLine.h"

#include <gtest/gtest.h>

namespace {

using xConsole::eWord;

TEST(ConsoleLineTest, WordsAreTypedAsWritten) {
    struct eCase {
        eWord word;
        const char* text;
    };
    const eCase cases[] = {
        {{"12"}, "12"},         {{"-3"}, "-3"},          {{"+4"}, "+4"},
        {{"0x1f"}, "0x1f"},     {{"2.5"}, "2.5"},        {{".5"}, "0.5"},
        {{"5."}, "5.0"},        {{"-1e3"}, "-1000.0"},   {{"0.1"}, "0.1"},
        {{"abc"}, "\"abc\""},   {{"Abc"}, "\"Abc\""},    {{"inf"}, "\"inf\""},
        {{"1x"}, "\"1x\""},     {{"-"}, "\"-\""},        {{"1e"}, "\"1e\""},
        {{"12", true}, "\"12\""},
        {{"true"}, "true"},     {{"false"}, "false"},    {{"True"}, "\"True\""},
        {{"true", true}, "\"true\""},
        {{"c:\\dir\\f"}, "\"c:\\\\dir\\\\f\""},
        {{"/gameData/*.xml"}, "\"/gameData/*.xml\""},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.word.text);
        EXPECT_EQ(xConsole::ArgumentText(c.word), c.text);
    }
}

TEST(ConsoleLineTest, SplitsOnBlanksQuotesAndComments) {
    string error;
    auto words = xConsole::SplitLine("  zqX 1\t\"two words\" \"\" last // comment", error);
    ASSERT_TRUE(words);
    ASSERT_EQ(words->size(), 5u);
    EXPECT_EQ((*words)[2].text, "two words");
    EXPECT_TRUE((*words)[2].quoted);
    EXPECT_EQ((*words)[3].text, "");
    EXPECT_EQ((*words)[4].text, "last");
    EXPECT_EQ(xConsole::BracedCall(*words), "{\"zqX\" 1 \"two words\" \"\" \"last\"}");

    EXPECT_FALSE(xConsole::SplitLine("zqX \"open", error));
    EXPECT_EQ(error, "a double quote is not closed (column 5)");
}

}  // namespace
