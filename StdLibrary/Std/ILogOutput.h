#pragma once
// Where a log channel sends its lines. Channels do not own the outputs added to them.

namespace LogManager {

class ILogOutput {
public:
    virtual ~ILogOutput() = default;
    // `text` is one finished line, ending with "\r\n".
    virtual void Write(const char* text) = 0;
};

}  // namespace LogManager
