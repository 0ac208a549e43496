/*
 * Checks an array of fixed capacity that keeps a count of its elements: adding, resizing, removing
 * and clearing. Going past the capacity or indexing outside the elements ends the program with
 * exit code 1 and a message. Those cases run in child processes, which the death tests start and
 * whose error output they search.
 */
#include <gtest/gtest.h>

#include <string>

#include "StdLibrary/Std/StackArray.h"
#include "support/TempFolder.h"

namespace {

// Death-test macros split their arguments at commas, so the arrays are named here.
using Four = StackArray<int, 4>;
using Eight = StackArray<int, 8>;

TEST(StackArray, HoldsUpToItsCapacity) {
    StackArray<std::string, 3> items;
    EXPECT_TRUE(items.Empty());
    items.Add("a");
    items.Add(std::string("b"));
    items.Add("c");
    EXPECT_TRUE(items.Full());
    EXPECT_EQ(3, items.Size());
    EXPECT_EQ("b", items[1]);
    std::string joined;
    for (const auto& item : items) joined += item;
    EXPECT_EQ("abc", joined);
    items.RemoveLast();
    // The slot freed by RemoveLast comes back as an empty string and not as the old "c".
    items.Resize(3);
    EXPECT_EQ("", items[2]);
    items.Clear();
    EXPECT_EQ(0, items.Size());
}

TEST(StackArray, RemovingAnElementMovesTheLaterOnesDown) {
    StackArray<std::string, 4> items;
    for (const char* item : {"a", "b", "c", "d"}) items.Add(item);
    // c and d move to places 1 and 2, so the order is kept.
    items.RemoveAt(1);
    ASSERT_EQ(3, items.Size());
    EXPECT_EQ("a", items[0]);
    EXPECT_EQ("c", items[1]);
    EXPECT_EQ("d", items[2]);
    // Removes the last element, where nothing has to move.
    items.RemoveAt(2);
    EXPECT_EQ(2, items.Size());
}

TEST(StackArrayDeathTest, OverflowEndsTheProgram) {
    TestSupport::ScopedProfileFolder profile;  // the fatal error writes the error log
    // The fifth Add fails. The message names the size that was asked for, 5 here and 7 for the
    // Resize below, after the capacity in brackets.
    EXPECT_EXIT(
        {
            Four items;
            for (int i = 0; i < 5; ++i) items.Add(i);
        },
        ::testing::ExitedWithCode(1), "StackArray<4>: overflow 5");
    EXPECT_EXIT(
        {
            Four items;
            items.Resize(7);
        },
        ::testing::ExitedWithCode(1), "StackArray<4>: overflow 7");
}

TEST(StackArrayDeathTest, BadIndexEndsTheProgram) {
    TestSupport::ScopedProfileFolder profile;  // the fatal error writes the error log
    EXPECT_EXIT(
        {
            Four items;
            items.Add(1);
            items[4] = 0;
        },
        ::testing::ExitedWithCode(1), "StackArray<4>: index 4 out of range");
    // Reads through a const array, so the const access is checked too; the index is signed, and -1
    // is reported as it stands.
    EXPECT_EXIT(
        {
            const Eight items;
            (void)items[-1];
        },
        ::testing::ExitedWithCode(1), "StackArray<8>: index -1 out of range");
    // The limit is the current size and not the capacity: with one element, index 2 is refused
    // although four would fit.
    EXPECT_EXIT(
        {
            Four items;
            items.Add(1);
            (void)items[2];  // inside the capacity but past the elements
        },
        ::testing::ExitedWithCode(1), "StackArray<4>: index 2 out of range");
}

}  // namespace
