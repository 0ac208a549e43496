/*
 * Checks how the signature text of __PRETTY_FUNCTION__ is reduced to a qualified function name,
 * without return type, parameters or template arguments, and how that name is cut to its last
 * part. Small types in DiagTest supply signatures from the compiler in use. A table of fixed texts
 * then covers many more forms, so these are checked whichever compiler builds the test.
 */
#include "StdLibrary/Std/FunctionName.h"

#include <gtest/gtest.h>

#include <string>

namespace DiagTest {
struct Widget {
    std::string Run() const { return StdLib::QualifiedFunctionName(__PRETTY_FUNCTION__); }
    // The macro stands inside the lambda's body, so the signature is that of the lambda and the
    // name gets a further part after InLambda.
    std::string InLambda() {
        return [] { return StdLib::QualifiedFunctionName(__PRETTY_FUNCTION__); }();
    }
    // An operator< hands back just a bool, so the name is compared in here and the result tells
    // whether it was right. The operands play no part.
    bool operator<(const Widget&) const { return StdLib::QualifiedFunctionName(__PRETTY_FUNCTION__) == "DiagTest::Widget::operator<"; }
};
// A member of a class template, whose arguments must not appear in the name: Holder<std::string>
// is expected as plain Holder.
template <typename T>
struct Holder {
    static std::string Get(T) { return StdLib::QualifiedFunctionName(__PRETTY_FUNCTION__); }
};
}  // namespace DiagTest

namespace {

TEST(QualifiedFunctionName, NamesTheCallingFunction) {
    EXPECT_EQ("DiagTest::Widget::Run", DiagTest::Widget().Run());
    EXPECT_EQ("DiagTest::Widget::InLambda::<lambda>", DiagTest::Widget().InLambda());
    EXPECT_EQ("DiagTest::Holder::Get", DiagTest::Holder<std::string>::Get("x"));
    EXPECT_TRUE(DiagTest::Widget() < DiagTest::Widget());
}

TEST(QualifiedFunctionName, ReadsTheSignaturesTheCompilerWrites) {
    struct Case {
        const char* pretty;
        const char* qualified;
    };
    // The hard cases are characters with two meanings. The space inside std::map<int, ...> does
    // not end the return type, while the < of operator< opens no template list and the first () of
    // operator() is part of the name. A conversion operator keeps its target type, template
    // arguments included, and "operator delete []" loses its inner space. A function that returns
    // a function pointer has its name inside the first parentheses.
    const Case cases[] = {
        {"void Game::Application::Init()", "Game::Application::Init"},
        {"int main()", "main"},
        {"Game::Application::Application()", "Game::Application::Application"},
        {"Game::Application::~Application()", "Game::Application::~Application"},
        {"static int Game::Application::S(int)", "Game::Application::S"},
        {"virtual void Game::Application::V() const", "Game::Application::V"},
        {"std::map<int, std::__cxx11::basic_string<char> > Game::Application::M(const std::vector<int>&)",
         "Game::Application::M"},
        {"bool Game::Application::operator<(const Game::Application&) const", "Game::Application::operator<"},
        {"int Game::Application::operator<<(int)", "Game::Application::operator<<"},
        {"auto Game::Application::operator<=>(const Game::Application&) const", "Game::Application::operator<=>"},
        {"bool Game::Application::operator()(int) const", "Game::Application::operator()"},
        {"const Game::Application* Game::Application::operator->() const", "Game::Application::operator->"},
        {"Game::Application& Game::Application::operator--()", "Game::Application::operator--"},
        {"static void* Game::Application::operator new(size_t)", "Game::Application::operator new"},
        {"void Game::Application::operator delete [](void*)", "Game::Application::operator delete[]"},
        {"Game::Application::operator bool() const", "Game::Application::operator bool"},
        {"Game::Application::operator std::vector<int>() const", "Game::Application::operator std::vector<int>"},
        {"int operator\"\"_km(long long unsigned int)", "operator\"\"_km"},
        {"Game::Application::L()::<lambda(int)>", "Game::Application::L::<lambda>"},
        {"Game::Application::L()::<lambda(T)> [with T = int]", "Game::Application::L::<lambda>"},
        {"Game::Application::L()::<lambda()>::<lambda()>", "Game::Application::L::<lambda>::<lambda>"},
        {"T Game::Box<T>::get() [with T = int]", "Game::Box::get"},
        {"static U Game::Box<T>::conv(T) [with U = double; T = std::__cxx11::basic_string<char>]", "Game::Box::conv"},
        {"void (* getHandler())(int)", "getHandler"},
        {"void {anonymous}::anon()", "{anonymous}::anon"},
        {"int free(double, int (*)(char))", "free"},
        {"int arr(const int (&)[N]) [with int N = 3]", "arr"},
        {"void main()::In::f()", "main::In::f"},
        {"decltype (x) Game::Typed()", "Game::Typed"},
        // Text that is no signature must not break the reader.
        {"", ""},
        {"(((", "((("},
        {"void f(<<<", "f"},
        {"A::", "A::"},
    };
    // The signature is added to the message, since the expected name alone can belong to several
    // rows.
    for (const Case& c : cases) EXPECT_EQ(c.qualified, StdLib::QualifiedFunctionName(c.pretty)) << c.pretty;
    // Null gives an empty name, as the empty text does.
    EXPECT_EQ("", StdLib::QualifiedFunctionName(nullptr));
}

TEST(ShortFunctionName, KeepsThePartAfterTheLastColon) {
    EXPECT_STREQ("Init", StdLib::ShortFunctionName("Game::Application::Init"));
    EXPECT_STREQ("Init", StdLib::ShortFunctionName("Init"));
    EXPECT_STREQ("", StdLib::ShortFunctionName("A::"));
    EXPECT_STREQ("", StdLib::ShortFunctionName(""));
    EXPECT_STREQ("", StdLib::ShortFunctionName(nullptr));
    const char* name = "A::B";
    // Compares addresses, not text: the result points into the argument, here past the three
    // characters "A::". It is therefore valid no longer than the name passed in.
    EXPECT_EQ(name + 3, StdLib::ShortFunctionName(name));
}

}  // namespace
