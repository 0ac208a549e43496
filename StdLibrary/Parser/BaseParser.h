#pragma once
// The character-level reader under the hand-written text parsers. It walks a byte buffer it does
// not own, keeps line, column and offset of the current place, and formats places and errors in
// one fixed form. The moving and comparing operations run in the parsers' innermost loops, so
// they are inline and never allocate.
//
// Line breaks are invisible to the parsers: CR and LF are passed over without being counted, and
// the reader never comes to rest on one (only the first byte of the input can be one).
#include <string>

#include "StdLibrary/Std/Assert.h"

namespace StdLib {

class BaseParser {
public:
    struct Position {
        int line = 1;    // 1 for the first line
        int column = 0;  // 0 at the first byte of the input, 1 at the first byte of later lines
        int offset = 0;  // bytes moved since the start

        // "file(<name>)line(<line>)col(<column>)"; the offset is not shown.
        std::string ToString(const std::string& streamName) const;
    };

    BaseParser() = default;
    virtual ~BaseParser() = default;

    // Attaches the input and restarts the place. A negative length means the input ends at its
    // first NUL byte. A null `data` ends the process. The input must outlive the reading.
    void SetInputStream(const void* data, int length, const char* name);

    bool IsEOF() const { return endOfInput || curPtr == nullptr; }

    char PeekChar() const {
        Assert(curPtr != NULL);
        if (curPtr == nullptr || endOfInput)
            return 0;
        return static_cast<char>(*curPtr);
    }

    char GetChar() {
        Assert(curPtr != NULL);
        if (curPtr == nullptr || endOfInput)
            return 0;
        const char c = static_cast<char>(*curPtr);
        AdvancePos(1);
        return c;
    }

    // Moves forward until `num_chars` ordinary (non CR/LF) bytes have been reached.
    void AdvancePos(int num_chars) {
        Assert(num_chars > 0);
        if (curPtr == nullptr || endOfInput)
            return;
        while (num_chars > 0) {
            ++curPtr;
            ++position.offset;
            if (remaining > 0)
                --remaining;
            if (remaining == 0 || (remaining < 0 && *curPtr == 0)) {
                endOfInput = true;
                return;
            }
            const unsigned char c = *curPtr;
            if (c == '\n') {
                ++position.line;
                position.column = 0;
            } else if (c != '\r') {
                ++position.column;
                --num_chars;
            }
        }
    }

    // True when the input at the current place begins with the whole literal. Raw bytes: a
    // literal interrupted by a line break does not match. Never moves.
    bool IsNext(const char* literal) const {
        if (literal == nullptr || curPtr == nullptr || endOfInput)
            return false;
        for (int k = 0; literal[k] != 0; ++k) {
            const bool inputLeft = remaining > 0 ? k < remaining : curPtr[k] != 0;
            if (!inputLeft || curPtr[k] != static_cast<unsigned char>(literal[k]))
                return false;
        }
        return true;
    }

    Position GetPosition() const { return position; }
    std::string GetPositionString() const { return position.ToString(streamName); }

    // Stores "<place>: <message>" as the last error and returns -1.
    int Error(const char* message);

    const std::string& GetLastError() const { return lastError; }
    const std::string& GetStreamName() const { return streamName; }
    // The current byte, for tokens that refer into the input.
    const unsigned char* GetCurPtr() const { return curPtr; }

private:
    const unsigned char* start = nullptr;
    int length = 0;
    const unsigned char* curPtr = nullptr;
    int remaining = 0;  // bytes left from curPtr on; negative: up to the first NUL
    bool endOfInput = false;
    std::string streamName;
    std::string lastError;
    Position position;
};

}  // namespace StdLib
