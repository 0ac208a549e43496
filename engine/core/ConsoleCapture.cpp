/*
 * Passes console text to the registered captures and gives it back joined or as lines. Each
 * capture keeps its own copy of a piece, so clearing one leaves the others as they were.
 */
#include "engine/core/ConsoleCapture.h"

#include "engine/core/CaptureList.h"

namespace xConsole {
eCapture::eCapture() { xCore::eCaptureList<eCapture>::Add(this); }

eCapture::~eCapture() { xCore::eCaptureList<eCapture>::Remove(this); }

void eCapture::Record(const string& text, int mode, eRGBAColor colour) {
    xCore::eCaptureList<eCapture>::ForEach(
        [&](eCapture& capture) { capture.m_pieces.push_back({text, mode, colour}); });
}

string eCapture::Text() const {
    string text;
    for (const ePiece& piece : m_pieces) text += piece.text;
    return text;
}

std::vector<string> eCapture::Lines() const {
    std::vector<string> lines;
    // Joined first, since one line may be spread over several pieces.
    const string text = Text();
    size_t start = 0;
    // "a\n\nb" gives "a", "" and "b"; after a closing "\n" start equals the size, so no empty line
    // is added.
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace xConsole
