#pragma once
// Puts the console's text into the debug log: while it lives it is the output of the console
// display; each text goes on to the console's log output, then unchanged (no line end added) to
// StdLib::LogStream(). When it goes, the display writes to the log output again.
#include "engine/core/ConsoleOutput.h"

namespace Game {

class ConsoleLogger : public xConsole::eOutput {
public:
    ConsoleLogger();
    ~ConsoleLogger() override;
    ConsoleLogger(const ConsoleLogger&) = delete;
    ConsoleLogger& operator=(const ConsoleLogger&) = delete;

    void Write(const string& text) override;

private:
    xConsole::eOutput* m_previous = nullptr;
};

}  // namespace Game
