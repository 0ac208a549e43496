#pragma once
// Test capture of console text: while a capture lives it records every piece handed to the
// console, with its writer's mode and colour. Captures may nest; each sees everything.
#include <vector>

#include "engine/core/Colors.h"
#include "engine/core/String.h"

namespace xConsole {

class eCapture {
public:
    struct ePiece {
        string text;
        int mode = 0;
        eRGBAColor colour;
    };

    eCapture();
    ~eCapture();
    eCapture(const eCapture&) = delete;
    eCapture& operator=(const eCapture&) = delete;

    const std::vector<ePiece>& Pieces() const { return m_pieces; }
    // All captured text joined.
    string Text() const;
    // The joined text cut at each "\n" (the line end itself dropped); a last line without its
    // line end is included.
    std::vector<string> Lines() const;
    void Clear() { m_pieces.clear(); }

    // Called by the console for every piece.
    static void Record(const string& text, int mode, eRGBAColor colour);

private:
    std::vector<ePiece> m_pieces;
};

}  // namespace xConsole
