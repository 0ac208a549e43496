/*
 * Turns evaluated script values into the C++ types an atom works with, answering false after a
 * warning when the type does not fit. The int, float and bool getters share one conversion
 * template, while strings are unpacked under a switched type-check error action. Both paths build
 * their warning from the atom running at that moment.
 */
#include "engine/script/Arguments.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/dda/CheckType.h"
#include "engine/script/Atom.h"
#include "engine/script/Conversion.h"
#include "engine/script/Evaluate.h"

namespace xScript {
namespace {
template <typename T>
bool Convert(T& target, const xDda::eValue& value, std::string_view position) {
    if (xConversion::Get(value, target)) return true;
    xDebug::Warning(0, "Script/Arguments", __LINE__, TypeWarning(position, value.Type(), xDda::Type<T>()));
    return false;
}
}  // namespace

const xDda::eType* ErrorType() {
    // One record serves the whole process, so the pointer packed into results stays valid and is
    // the same on each call.
    static const xDda::eType type("error", xDda::eTypeKind::Void, 0);
    return &type;
}

void SetErr(xDda::eValue& result) { result.Pack(nullptr, ErrorType(), 0); }

string TypeWarning(std::string_view position, const xDda::eType* given, const xDda::eType* required) {
    const eAtom* atom = CurrentAtom();
    // With position "2" the text reads "type of expr2", with "" just "type of expr"; without a
    // running atom the name part is empty.
    return format("%1%: type of expr%2% is wrong <%3%> (req <%4%>)", atom ? atom->Name() : string(), position,
                  xDda::Typename(given), xDda::Typename(required))
        .str();
}

bool GetStringArgument(string& target, const xDda::eValue& value, std::string_view position) {
    xDda::xCheckType::ErrorActionPush(xDda::xCheckType::REMEMBER);
    const char* text = value.UnpackStr();
    // The error state is read before the pop, while the pushed action is still in force.
    const bool failed = xDda::xCheckType::IsError();
    xDda::xCheckType::ErrorActionPop();
    if (failed) {
        xDebug::Warning(0, "Script/Arguments", __LINE__, TypeWarning(position, value.Type(), xDda::Type<string>()));
        return false;
    }
    // A null text without a type error becomes the empty string, since a string cannot be assigned
    // from a null pointer.
    target = text ? text : "";
    return true;
}

bool GetIntArgument(int& target, const xDda::eValue& value, std::string_view position) {
    return Convert(target, value, position);
}

bool GetFloatArgument(float& target, const xDda::eValue& value, std::string_view position) {
    return Convert(target, value, position);
}

bool GetBoolArgument(bool& target, const xDda::eValue& value, std::string_view position) {
    return Convert(target, value, position);
}

}  // namespace xScript
