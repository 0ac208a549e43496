#pragma once
// The message of the exception of type E that an operation throws, or a text saying that it threw
// something else or nothing, so that a table of cases can compare messages directly.
#include <exception>
#include <string>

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

}  // namespace TestSupport
