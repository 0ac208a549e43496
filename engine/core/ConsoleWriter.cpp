/*
 * Collects values as text in coloured segments and hands them to the console in order when the
 * writer is destroyed. Text extends the last segment and a colour opens the next. Nothing goes out
 * earlier, so a temporary writer prints at the end of its statement.
 */
#include "engine/core/ConsoleWriter.h"

#include "engine/core/ToString.h"

namespace xConsole {

eWriter::eWriter(int mode) : m_mode(mode) {}

eWriter::~eWriter() {
    for (const eSegment& segment : m_segments) {
        // A colour with no text after it leaves an empty segment, skipped here. Each other segment
        // is a Write of its own, so a line in two colours arrives as two pieces.
        if (!segment.text.empty()) Write(segment.text, m_mode, segment.colour);
    }
}

string eWriter::Text() const {
    string text;
    for (const eSegment& segment : m_segments) text += segment.text;
    return text;
}

eWriter& eWriter::Add(std::string_view text) {
    // Text written before any colour gets a segment of colour 0, the console's default.
    if (m_segments.empty()) m_segments.push_back({});
    m_segments.back().text += text;
    return *this;
}

eWriter& eWriter::operator<<(bool value) { return Add(ToString(value)); }
eWriter& eWriter::operator<<(int value) { return Add(ToString(value)); }
eWriter& eWriter::operator<<(unsigned int value) { return Add(ToString(value)); }
eWriter& eWriter::operator<<(long value) { return Add(ToString(value)); }
eWriter& eWriter::operator<<(unsigned long value) { return Add(ToString(value)); }
eWriter& eWriter::operator<<(long long value) { return Add(ToString(value)); }
eWriter& eWriter::operator<<(unsigned long long value) { return Add(ToString(value)); }
eWriter& eWriter::operator<<(float value) { return Add(ToString(value)); }
eWriter& eWriter::operator<<(double value) { return Add(ToString(value)); }

eWriter& eWriter::operator<<(eRGBAColor colour) {
    // A colour right after another replaces it: RED, GREEN, "x" makes one green segment.
    if (!m_segments.empty() && m_segments.back().text.empty()) {
        m_segments.back().colour = colour;
    } else {
        m_segments.push_back({colour, {}});
    }
    return *this;
}

// Adds the character only; unlike std::endl it flushes nothing.
eWriter& endl(eWriter& writer) { return writer.Add("\n"); }

void WriterAppendText(eWriter& writer, std::string_view text) { writer.Add(text); }

void WriteUnsignedShort(eWriter& writer, unsigned short value) { writer.Add(ToString(static_cast<unsigned>(value))); }

}  // namespace xConsole
