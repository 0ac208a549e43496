// Calls of named functions: kind 67852 after Pop, arguments as the function's parameters.
#include "engine/dda/CallRequest.h"

#include <gtest/gtest.h>

#include "WorkshopServer.h"

namespace {

using DdaTest::Workshop;

TEST(DdaCallRequestTest, TheCalledFunctionReadsItsArgumentsAndPacksItsResult) {
    Workshop w;
    w.cost = 10.0f;
    xDda::eValue result;
    // The name is matched without regard to case. The numbers fit cost * factor + the second
    // argument: 10 * 1.5 + 3 = 18.
    ASSERT_TRUE(xDda::CallFunction(w, "scale", {xDda::eValue::Of(1.5f), xDda::eValue::Of(3)}, &result));
    EXPECT_EQ(result, xDda::eValue::Of(18.0f));
    EXPECT_EQ(w.calledKind, 67852);
    EXPECT_EQ(w.resets, 0);  // neither "Reset" nor the second "Scale" answered
    ASSERT_EQ(w.seen.size(), 1u);
    EXPECT_EQ(w.seen[0].kind, 67852);
    EXPECT_EQ(w.seen[0].flags, 0x800u);
    EXPECT_EQ(w.seen[0].action, 0);  // page parameters are not asked in a call
    EXPECT_EQ(w.cost, 10.0f);
}

TEST(DdaCallRequestTest, MissingArgumentsKeepTheParametersDefaults) {
    Workshop w;
    w.cost = 4.0f;
    xDda::eValue result;
    // With the second argument left out, 4 * 2 = 8 shows that its default adds nothing.
    ASSERT_TRUE(xDda::CallFunction(w, "Scale", {xDda::eValue::Of(2.0f)}, &result));
    EXPECT_EQ(result, xDda::eValue::Of(8.0f));
}

TEST(DdaCallRequestTest, AFunctionWithoutResultAndAnUnknownName) {
    Workshop w;
    // Starts as a non-empty value, so the Empty check below proves that the call cleared it.
    xDda::eValue result = xDda::eValue::Of(1);
    ASSERT_TRUE(xDda::CallFunction(w, "Reset", {}, &result));
    EXPECT_EQ(w.resets, 1);
    EXPECT_EQ(w.cost, 0.0f);
    EXPECT_TRUE(result.Empty());

    // An unknown name fails without running Reset again, and no current context may remain, or
    // later code would still see a request in progress.
    EXPECT_FALSE(xDda::CallFunction(w, "Demolish", {}, &result));
    EXPECT_TRUE(result.Empty());
    EXPECT_EQ(w.resets, 1);
    EXPECT_EQ(xDda::eContext::current, nullptr);
}

}  // namespace
