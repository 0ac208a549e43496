#pragma once
// The typed getters a command's Execute reads its arguments with, and the error result it starts
// with. A getter converts the value (Conversion.h) into the target and answers true; when the
// value has the wrong type it writes the engine warning (level 0)
//
//     "<atom name>: type of expr<position> is wrong <given type> (req <required type>)"
//
// and answers false, and the command does nothing more. The position is "" for a command of one
// argument, else "1" to "8". The atom's name is that of the atom running now (CurrentAtom).
#include <string_view>

#include "engine/dda/Type.h"
#include "engine/dda/Value.h"

namespace xScript {

// Marks the result "no value produced": a value of the type "error".
void SetErr(xDda::eValue& result);
// The type record of that mark; xDda::Typename gives "error".
const xDda::eType* ErrorType();

bool GetStringArgument(string& target, const xDda::eValue& value, std::string_view position);
bool GetIntArgument(int& target, const xDda::eValue& value, std::string_view position);
bool GetFloatArgument(float& target, const xDda::eValue& value, std::string_view position);
bool GetBoolArgument(bool& target, const xDda::eValue& value, std::string_view position);

// The warning's text for the atom running now.
string TypeWarning(std::string_view position, const xDda::eType* given, const xDda::eType* required);

}  // namespace xScript
