#pragma once
// Function names as the diagnostics print them.
#include <string>

namespace StdLib {

// The qualified name of the function whose compiler signature (__PRETTY_FUNCTION__) is given:
// return type, parameter lists, qualifiers and template arguments are dropped, so
// "static int Game::Box<T>::Get(int) const [with T = int]" gives "Game::Box::Get". Operators keep
// their symbol ("Game::Vec::operator<"), a lambda is "<lambda>" inside its enclosing function
// ("Game::Application::Init::<lambda>"). A signature that cannot be read is returned as it is;
// null gives the empty string.
std::string QualifiedFunctionName(const char* prettyFunction);

// The part after the last ':' ("Game::Application::Init" gives "Init"); the whole text when it
// has no ':'; the empty string for null. Points into the argument.
const char* ShortFunctionName(const char* name);

}  // namespace StdLib
