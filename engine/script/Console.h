#pragma once
// The console: runs console text and console script files. Each line is one command, in either
// form:
//
//     zqMoveCamera 10 20.5 0          plain: the name, then blank-separated words (ConsoleLine.h)
//     {zqGUIVisible 0}{zqLockGuiInput 1}    braced calls, run in order (Load.h)
//     cam_clip 0                      a set-variable's name and a value: assigns it
//     cam_clip                        a set-variable's name alone: prints "cam_clip = 0"
//
// Empty lines and "//" comments are skipped. Names are found without regard to case, in the
// console base first (xConsole::StaticBase, then the other bases in the engine's search order),
// then among the set-variables.
//
// A braced call that waits ("{delay 1.5}", run through a stack: Stack.h) holds the rest of its text -
// the calls after it on its line and the lines after that - until it ends; Update steps it once
// per frame, so "{delay T}" waits T seconds of game time, never while the game holds.
//
// Bad input never stops the console: a line that does not parse, names an unknown command, gives
// a value of the wrong type or makes its command fail writes an error line (mode 3), for example
// `console(1): unknown command "zqFoo"`, and the next line runs.
#include <string>
#include <string_view>

namespace xConsole {

// Runs the lines of the text in order. True when every line ran without a failure: it parsed,
// named something known, and its command wrote no error line and no engine error or warning.
bool ExecString(std::string_view text);

// Runs a console script resource line by line; errors name the resource and the line. A name
// without a folder is looked up in "/console/", and one without an extension gets ".cfg":
// "startup" runs "/console/startup.cfg". A missing script writes an error line and answers false.
bool ExecFile(std::string_view name);

// The resource name ExecFile reads for a script name.
std::string ScriptResourceName(std::string_view name);

// The braced calls that wait, with the text held behind them.
int Waiting();

// How many console runs are under way now (a line, a script, the waiting calls' step; nested runs
// count each): above 0, what the console writes comes from console commands and their answers.
int Running();

// Queues a line as typed into the console; the next Update runs it.
void Enter(std::string_view line);
// The per-frame pump: steps the waiting calls (one that ends lets the text behind it run), then
// runs the lines queued before this call, in order.
void Update();
// Forgets the queued lines and the waiting calls (tests).
void ResetQueue();

}  // namespace xConsole
