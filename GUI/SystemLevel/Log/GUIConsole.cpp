/*
 * Writes each text twice, to a StdLib stream and to the engine console; only the first copy
 * carries the call site's prefix.
 */
#include "GUI/SystemLevel/Log/GUIConsole.h"

#include "StdLibrary/Std/LogStream.h"
#include "engine/core/ConsoleWriter.h"

namespace GUIConsole {

void __WriteLog(const StdLib::LogPrefix& site, const std::string& text) {
    // std::endl also flushes, so the line has left the stream before the console is touched.
    StdLib::LogStream() << site << text << std::endl;
    xConsole::eWriter(xConsole::MODE_NORMAL) << "GUI: " << text << xConsole::endl;
}

void __WriteErr(const StdLib::LogPrefix& site, const std::string& text) {
    StdLib::ErrorStream() << site << text << std::endl;
    xConsole::eWriter(xConsole::MODE_ERROR) << "GUI: " << text << xConsole::endl;
}

}  // namespace GUIConsole
