#pragma once
// The console's chain of outputs. Every text written to the console goes to the display, which
// hands it on to its output; at start the display's output is the log, which copies each text to
// the debug log. A game object can put itself between them (remember GetLog(), install itself
// with SetOutput(GetDisplay(), this), pass texts on, reinstall the remembered output when done).
#include <cstdint>

#include "engine/core/Colors.h"
#include "engine/core/String.h"

namespace xConsole {

// Line kinds of the console writer.
constexpr int MODE_NORMAL = 0;
constexpr int MODE_INFO = 1;
constexpr int MODE_ERROR = 3;
constexpr int MODE_TRACE = 4;

class eOutput {
public:
    virtual ~eOutput() = default;
    // Writes one text as it is (no line end added).
    virtual void Write(const string& text) = 0;
    // The same, told the mode of the writer that made the text (MODE_ERROR for errors and engine
    // reports); an output that sorts texts by kind takes this one. The display hands it on.
    virtual void WriteInMode(const string& text, int /*mode*/) { Write(text); }
};

// The output that copies texts to the debug log.
eOutput* GetLog();
// The console display, the first output of the chain.
eOutput* GetDisplay();
// Sets the output the display hands its texts to; null stops the chain at the display.
// Only the console display has an output: another first argument changes nothing.
void SetOutput(eOutput* display, eOutput* output);

// Hands one piece of console text, with its writer's mode and colour (0 = the console's default
// colour), to the captures and then to the display. Console writers call it when they go.
void Write(const string& text, int mode, eRGBAColor colour);

}  // namespace xConsole
