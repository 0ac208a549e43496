#pragma once
// The two log channels: 0 the debug log ("ZQ_Debug.log"), 1 the error log ("ZQ_Error.log"), both
// in the player's profile folder. Every line also goes to the debugger output; every error line
// is also written to the debug log.
#include <array>
#include <cstdint>

#include "StdLibrary/Std/LogChannel.h"

namespace LogManager {

constexpr int DebugChannel = 0;
constexpr int ErrorChannel = 1;

// The channels, created on first use (the debug log first) and closed at process exit.
std::array<Channel, 2>& Channels();
// Creates the channels now, opening both files.
void Init();
// Closes both channels; the next use creates them again from the current profile folder, so the
// files of a run are rotated to ".old" once more. Outputs added to the old channels are dropped.
void Close();
// True while the channels are being created: a failure reported then must not come back to them.
bool IsBuildingChannels();

// Writes one line (ending with "\r\n") to the channel. Other channel numbers are ignored.
void Write(int channel, const char* text);
// Adds an output (not owned) unless it is already in the list; null is ignored.
void AddOutput(int channel, ILogOutput* output);
// Removes the first entry of the output; nothing happens when it is absent.
void RemoveOutput(int channel, ILogOutput* output);
FileOutput* GetFileOutput(int channel);

// The real-time millisecond tick (xPlatform::RealTickCount) taken when the library was loaded:
// the start of the run, from which the log's stamps and the main menu's load time count. Real
// time, not the game's clock: the host paces that one from main() on, after this was taken, and
// a paced clock would make every stamp of a run the same.
uint32_t GetStartTick();

// The profile folder followed by "/ZQ_Debug.log" or "/ZQ_Error.log". The text stays valid until
// the next call of the same function.
const wchar_t* GetStdLogFileName();
const wchar_t* GetStdErrFileName();

// A name is absolute when it starts with '/', with two backslashes, or with a character from 'A'
// to 'z' followed by ':'. Absolute names get flags 6 (flush, time prefix), others 7 (also below the
// executable's folder).
bool IsAbsoluteLogName(const wchar_t* name);
int32_t LogFileFlags(const wchar_t* name);

}  // namespace LogManager
