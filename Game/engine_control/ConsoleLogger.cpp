/*
 * Copies console text to two sinks; the log output is fetched before this object is installed, so
 * Write has its target from the first text.
 */
#include "Game/engine_control/ConsoleLogger.h"

#include "StdLibrary/Std/LogStream.h"

namespace Game {

ConsoleLogger::ConsoleLogger() : m_previous(xConsole::GetLog()) { xConsole::SetOutput(xConsole::GetDisplay(), this); }

ConsoleLogger::~ConsoleLogger() { xConsole::SetOutput(xConsole::GetDisplay(), m_previous); }

void ConsoleLogger::Write(const string& text) {
    // A null log output is skipped; the text still reaches the debug log.
    if (m_previous) m_previous->Write(text);
    StdLib::LogStream() << text;
}

}  // namespace Game
