#pragma once
// The engine's string: UTF-8 text in a std::string, so that engine calls and the wire of user
// actions take the same text as the rest of the program.
#include <string>

using string = std::string;
