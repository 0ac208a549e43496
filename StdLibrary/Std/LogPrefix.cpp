/*
 * Streams a LogPrefix as text, cutting the compiler's signature first to the qualified name, then
 * to the short one; a null file or category prints as nothing.
 */
#include "StdLibrary/Std/LogPrefix.h"

#include <string>

#include "StdLibrary/Std/FunctionName.h"

namespace StdLib {

std::ostream& operator<<(std::ostream& out, const LogPrefix& prefix) {
    const std::string qualified = QualifiedFunctionName(prefix.prettyFunction);
    out << (prefix.file ? prefix.file : "") << '(' << prefix.line << "):   [" << (prefix.category ? prefix.category : "")
        << ShortFunctionName(qualified.c_str()) << "() ] ";
    return out;
}

}  // namespace StdLib
