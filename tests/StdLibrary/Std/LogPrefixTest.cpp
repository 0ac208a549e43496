/*
 * Checks that LOG_PREFIX gives file, line, category and the calling function's short name.
 */
#include "StdLibrary/Std/LogPrefix.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace DiagTest {
namespace Game {
struct Application {
    static std::string Init(int& line) {
        std::ostringstream out;
        // The macro stands on the next line, so + 1 is the number it reports; keep the two lines
        // together.
        line = __LINE__ + 1;
        out << LOG_PREFIX("Startup") << "message";
        return out.str();
    }
};
}  // namespace Game
}  // namespace DiagTest

namespace {

TEST(LogPrefix, CategoryAndShortFunctionNameTouch) {
    int line = 0;
    const std::string text = DiagTest::Game::Application::Init(line);
    EXPECT_EQ(std::string(__FILE__) + "(" + std::to_string(line) + "):   [StartupInit() ] message", text);
}

}  // namespace
