#pragma once
// Where the host's console text goes: standard output, standard error and the debug log.
#include <cstdio>
#include <string>

#include "engine/core/ConsoleOutput.h"
#include "engine/script/Console.h"

namespace Host {

// Console text on its way to the debug log: an error line goes to standard error; another text
// goes to standard output while the console runs a command of the host's actions (what --exec and
// --script answer, also once their waiting calls go on), or always with --verbose, until the game
// quits: what the shut-down writes goes to the debug log alone, but for its error lines (what it
// could not write, a profile change another run's dropped), which still reach standard error and
// leave the exit code as the actions made it. Standard output is flushed first, so that a
// terminal or a log of both streams keeps the order they were written in.
class eHostOutput : public xConsole::eOutput {
public:
    void Write(const std::string& text) override { WriteInMode(text, xConsole::MODE_NORMAL); }
    void WriteInMode(const std::string& text, int mode) override {
        if (mode == xConsole::MODE_ERROR) {
            std::fflush(stdout);
            std::fwrite(text.data(), 1, text.size(), stderr);
            std::fflush(stderr);
        } else if (!m_quitting && (m_verbose || (m_answering && xConsole::Running() > 0))) {
            std::fwrite(text.data(), 1, text.size(), stdout);
            std::fflush(stdout);
        }
        if (m_next) m_next->Write(text);
    }
    xConsole::eOutput* m_next = nullptr;
    bool m_verbose = false;
    // Set while the host's actions run console text, or their waiting calls wait: the game's own
    // console scripts (the start-up's, the menus') answer into the log.
    bool m_answering = false;
    bool m_quitting = false;
};

// The one output of the host's run.
eHostOutput& HostOutput();

}  // namespace Host
