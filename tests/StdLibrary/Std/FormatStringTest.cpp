/*
 * Checks the printf-style formatting functions, narrow and wide, and the helpers that turn numbers
 * and booleans into text. The formatting works through one buffer shared by the whole process,
 * which grows for a long text and keeps its new size, so some tests look at that size as well as
 * at the result. The tests cover both ways in, direct arguments and a va_list, then a text long
 * enough to fail an internal check, and four threads formatting at once.
 */
#include <gtest/gtest.h>

#include <cstdarg>
#include <string>
#include <thread>
#include <vector>

#include "StdLibrary/Std/FormatString.h"
#include "StdLibrary/Std/NumberText.h"
#include "engine/platform/MessageBox.h"
#include "support/TempFolder.h"

namespace {

// Hands its arguments on as a va_list, so that a test can reach FormatStringV. The format stays a
// plain pointer because va_start on a parameter of reference type is undefined.
std::string ViaList(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = StdLib::FormatStringV(format, args);
    va_end(args);
    return text;
}

TEST(FormatString, LongTextIsWholeAndTheSharedBufferStaysGrown) {
    const std::string part(5000, 'x');
    const std::string text = StdLib::FormatString("%s", part.c_str());
    EXPECT_EQ(part, text);
    // The smallest size that passes this check and the next one is 5120, ten steps of 512.
    EXPECT_GE(StdLib::SharedFormatBuffer().Size(), 5002u);
    EXPECT_EQ(0u, StdLib::SharedFormatBuffer().Size() % 512);
    // Arguments after a long one are read correctly even though the text was formatted twice.
    EXPECT_EQ(part + "-42-end", StdLib::FormatString("%s-%d-%s", part.c_str(), 42, "end"));
    EXPECT_EQ(std::string(6000, 'y') + "7", ViaList("%s%d", std::string(6000, 'y').c_str(), 7));
}

TEST(FormatString, FormsAndEdges) {
    EXPECT_EQ("a=1 b=x", StdLib::FormatString("a=%d b=%s", 1, "x"));
    EXPECT_EQ("n=5", StdLib::FormatString(std::string("n=%d"), 5));
    EXPECT_EQ("", StdLib::FormatString(static_cast<const char*>(nullptr)));
    EXPECT_EQ("", StdLib::FormatString("%s", ""));
    // The list form takes the text up to its first zero; the direct form the counted characters.
    EXPECT_EQ("a", ViaList("a%cb", 0));
    // The length 3 is given because a string built from the bare literal would end at its inner
    // zero.
    EXPECT_EQ(std::string("a\0b", 3), StdLib::FormatString("a%cb", 0));
    EXPECT_EQ("3 x", ViaList(std::string("%d %s").c_str(), 3, "x"));
    // A text exactly as long as the buffer's free room.
    const size_t size = StdLib::SharedFormatBuffer().Size();
    // With its closing zero this text fills the buffer exactly; the next one is a character longer
    // and no longer fits. Both lengths come from the size read before either call.
    EXPECT_EQ(std::string(size - 1, 'z'), StdLib::FormatString("%s", std::string(size - 1, 'z').c_str()));
    EXPECT_EQ(std::string(size, 'z'), StdLib::FormatString("%s", std::string(size, 'z').c_str()));
}

TEST(FormatString, HugeTextFailsTheCheckAndIsStillWhole) {
    TestSupport::ScopedProfileFolder profile;  // the failed check writes the error log
    // The box formats text of its own: the check must run after the format lock is left.
    std::vector<std::string> reports;
    xPlatform::SetMessageBoxHandler([&](const xPlatform::eMessageBoxRequest& box) {
        reports.push_back(StdLib::FormatString("[%s]", box.text.c_str()));
        return xPlatform::IDCANCEL;
    });
    // 70000 is above 0xFFFF (65535), so the condition printedChars < 0xFFFF is false and one box
    // is expected.
    const std::string part(70000, 'q');
    const std::string text = StdLib::FormatString("%s", part.c_str());
    // The handler refers to the local reports, so it must be gone before the test ends.
    xPlatform::SetMessageBoxHandler({});
    EXPECT_EQ(part, text);
    ASSERT_EQ(1u, reports.size());
    EXPECT_NE(std::string::npos, reports[0].find("printedChars < 0xFFFF"));
}

TEST(FormatString, WideText) {
    EXPECT_EQ(L"\u0416 7 ok", StdLib::FormatWideString(L"%ls %d %ls", L"\u0416", 7, L"ok"));
    const std::wstring part(5000, L'\u00E9');
    EXPECT_EQ(part + L"!", StdLib::FormatWideString(L"%ls!", part.c_str()));
    EXPECT_EQ(L"", StdLib::FormatWideString(nullptr));
}

TEST(FormatString, ThreadsShareTheBufferSafely) {
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 200; ++i) {
                // Lengths lie between 100 and 3099 and jump about: i = 81 gives 3097, i = 82 gives
                // 134. Each thread has its own letter, so text from another thread would show up
                // in the comparison.
                const std::string filler(static_cast<size_t>(100 + (i * 37) % 3000), static_cast<char>('a' + t));
                if (StdLib::FormatString("%d:%s", i, filler.c_str()) != std::to_string(i) + ":" + filler) ++failures[t];
            }
        });
    }
    // Each thread counts in its own slot of failures, and the slots are read after all joins, so
    // the counters need no lock.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(std::vector<int>(4, 0), failures);
}

TEST(NumberText, Forms) {
    // Written as a subtraction because 2147483648 does not fit an int, so the negated literal
    // would have a wider type.
    EXPECT_EQ("-2147483648", StdLib::IntToString(-2147483647 - 1));
    EXPECT_EQ("17", StdLib::IntToDecimalString(17));
    EXPECT_EQ("-5", StdLib::LongToString(-5L));
    EXPECT_EQ(L"-12", StdLib::IntToWideString(-12));
    EXPECT_EQ(L"4000000000", StdLib::IntToWideString(4000000000u));
    EXPECT_EQ(L"9", StdLib::LongToWideString(9L));
    EXPECT_EQ("1.50000000", StdLib::FloatToString(1.5f));
    EXPECT_EQ(L"-0.25000000", StdLib::FloatToWideString(-0.25f));
    EXPECT_EQ("3.14", StdLib::FloatToStringPrecision(3.14159f, 2));
    // Far beyond the 31 characters a fixed buffer would hold, still whole.
    EXPECT_EQ("100000002004087734272.00000000", StdLib::FloatToString(1e20f));
    // The value has 39 digits before the point; finding no 'e' shows that it is written out in
    // full and not with an exponent.
    EXPECT_EQ(std::string::npos, StdLib::FloatToString(3e38f).find('e'));
    EXPECT_EQ("true", StdLib::BoolToString(true));
    EXPECT_EQ(L"false", StdLib::BoolToWideString(false));
}

}  // namespace
