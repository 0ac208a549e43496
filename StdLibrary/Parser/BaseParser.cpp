/*
 * Attaches an input buffer to the reader and formats the current place, which Error puts in front
 * of its message; Error's -1 lets a parser report and return in one statement.
 */
#include "StdLibrary/Parser/BaseParser.h"

#include "StdLibrary/Std/FormatString.h"

namespace StdLib {

std::string BaseParser::Position::ToString(const std::string& name) const {
    return FormatString("file(%s)line(%d)col(%d)", name.c_str(), line, column);
}

void BaseParser::SetInputStream(const void* data, int dataLength, const char* name) {
    position = Position();
    // The name is stored before the null check because the fatal text prints it.
    streamName = name != nullptr ? name : "";
    if (data == nullptr)
        FatalError("SetInputStream(%s) - null data ptr!", streamName.c_str());
    start = static_cast<const unsigned char*>(data);
    length = dataLength;
    curPtr = start;
    remaining = dataLength;
    // An empty input has no current byte to look at.
    endOfInput = dataLength == 0;
}

int BaseParser::Error(const char* message) {
    lastError = FormatString("%s: %s", GetPositionString().c_str(), message != nullptr ? message : "");
    return -1;
}

}  // namespace StdLib
