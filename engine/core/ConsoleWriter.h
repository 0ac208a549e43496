#pragma once
// Builds console text and hands it to the console when it goes out of scope. A colour value
// written into the writer colours the text that follows it. Several writers may build one line:
// only `endl` ends a line.
//
//     xConsole::eWriter(3) << "Cannot open " << name << xConsole::endl;
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Colors.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/core/String.h"
#include "engine/core/Tag.h"

namespace xConsole {

class eWriter {
public:
    explicit eWriter(int mode = MODE_NORMAL);
    ~eWriter();
    eWriter(const eWriter&) = delete;
    eWriter& operator=(const eWriter&) = delete;

    int Mode() const { return m_mode; }
    // The text written so far, all colours together.
    string Text() const;

    eWriter& Add(std::string_view text);

    eWriter& operator<<(const char* text) { return Add(text ? text : ""); }
    eWriter& operator<<(const string& text) { return Add(text); }
    eWriter& operator<<(std::string_view text) { return Add(text); }
    eWriter& operator<<(const eTag& tag) { return Add(tag.str()); }
    eWriter& operator<<(char c) { return Add(std::string_view(&c, 1)); }
    eWriter& operator<<(bool value);
    eWriter& operator<<(int value);
    eWriter& operator<<(unsigned int value);
    eWriter& operator<<(long value);
    eWriter& operator<<(unsigned long value);
    eWriter& operator<<(long long value);
    eWriter& operator<<(unsigned long long value);
    eWriter& operator<<(float value);
    eWriter& operator<<(double value);
    // Colours the text that follows.
    eWriter& operator<<(eRGBAColor colour);
    eWriter& operator<<(eWriter& (*manipulator)(eWriter&)) { return manipulator(*this); }

private:
    struct eSegment {
        eRGBAColor colour;
        string text;
    };
    int m_mode;
    std::vector<eSegment> m_segments;
};

// Ends the line ("\n").
eWriter& endl(eWriter& writer);

// Helpers the game calls by these names.
void WriterAppendText(eWriter& writer, std::string_view text);
// The value in decimal.
void WriteUnsignedShort(eWriter& writer, unsigned short value);

}  // namespace xConsole
