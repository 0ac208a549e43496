#pragma once
// The message of the exception of type E that an operation throws, or a text saying that it threw
// something else or nothing, so that a table of cases can compare messages directly; and whether a
// message tells all it should (a refusal with its file and block).
#include <gtest/gtest.h>

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

namespace TestSupport {

template <class E, class F>
std::string MessageOf(F&& operation) {
    try {
        operation();
    } catch (const E& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("<other exception> ") + e.what();
    }
    return "<nothing thrown>";
}

// Succeeds when the message holds every text given; else names the first it lacks.
inline ::testing::AssertionResult Holds(const std::string& message, std::initializer_list<std::string_view> texts) {
    for (std::string_view text : texts)
        if (message.find(text) == std::string::npos) return ::testing::AssertionFailure() << "\"" << text << "\" is not in: " << message;
    return ::testing::AssertionSuccess();
}

}  // namespace TestSupport
