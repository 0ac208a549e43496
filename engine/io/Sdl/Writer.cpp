/*
 * Builds the text of a structured-data document in m_buffer and passes it to a stream in large
 * pieces. An item or block header leaves its line open for values; m_line remembers which kind of
 * line that is, and the next item, block or line end finishes it accordingly. The value operators
 * all go through Value, which settles indentation and spacing. Text may still sit in the buffer
 * until Close, which the destructor calls unless an exception is unwinding the writer's scope.
 */
#include "engine/io/Sdl/Writer.h"

#include <charconv>
#include <exception>
#include <stdexcept>

#include "engine/core/Tag.h"
#include "engine/core/ToString.h"
#include "engine/io/FileStream.h"
#include "engine/io/GetStream.h"
#include "engine/io/Stream.h"

namespace xIo::xSdl {

namespace {
constexpr std::size_t FLUSH_SIZE = 1 << 16;

// Expects the name already lower-cased, as Name does it. A leading digit is not plain, so "2nd"
// goes out in quotes and "_2nd" bare.
bool PlainName(std::string_view name) {
    if (name.empty()) return false;
    const char first = name[0];
    if (!((first >= 'a' && first <= 'z') || first == '_')) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

void AppendQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    for (char c : text) {
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    out.push_back('"');
}

template <class T>
std::string HexText(T value, int width) {
    // Room enough for the 16 digits of a 64-bit value, so to_chars cannot run out of space.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, 16);
    std::string text = "0x";
    // Pads to the width but never cuts: 0x12 at width 4 has two digits and gets two zeros, giving
    // 0x0012.
    for (int pad = width - static_cast<int>(result.ptr - digits); pad > 0; --pad) text.push_back('0');
    text.append(digits, result.ptr);
    return text;
}
}  // namespace

// The members' declaration order matters here: GetStream fills m_openError while m_owned is being
// initialised, and m_stream is then read from m_owned.
eWriter::eWriter(std::string_view resourceName)
    : m_owned(GetStream(resourceName, 6, 0x8000, &m_openError)), m_stream(m_owned.get()), m_uncaught(std::uncaught_exceptions()) {}

eWriter::eWriter(eStream& stream) : m_stream(&stream), m_uncaught(std::uncaught_exceptions()) {}

eWriter::~eWriter() {
    // Compared with the count at construction, not with zero, so that a writer made while another
    // exception is already unwinding still closes normally.
    if (std::uncaught_exceptions() > m_uncaught) {
        // An exception leaves the document incomplete: keep the old file.
        if (auto* file = dynamic_cast<eFileStream*>(m_owned.get())) file->Discard();
        return;
    }
    Close();
}

// Works once: a second call, or one on a resource that never opened, finds no stream and returns
// false.
bool eWriter::Close() {
    if (!m_stream) return false;
    // Ending the line first means that a block header still open gets its closing brace on a line
    // of its own, where endbl alone would have put it on the same line.
    EndLine();
    while (m_depth > 0) endbl();
    Flush();
    bool ok = !m_failed;
    if (m_owned) {
        if (auto* file = dynamic_cast<eFileStream*>(m_owned.get())) {
            if (m_failed) file->Discard();
            else ok = file->Close();
            if (!ok) m_writeError = file->ErrorText();
        }
        // The stream goes only now because ErrorText above still needed it.
        m_owned.reset();
    }
    m_stream = nullptr;
    return ok;
}

void eWriter::Flush() {
    if (!m_stream || m_buffer.empty()) return;
    // A short write is remembered until Close reports it. The buffer is emptied all the same, so
    // later output does not pile up behind the failure.
    if (m_stream->Write(m_buffer.data(), m_buffer.size()) != m_buffer.size()) m_failed = true;
    m_buffer.clear();
}

void eWriter::Indent() { m_buffer.append(static_cast<std::size_t>(m_depth), '\t'); }

void eWriter::Name(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (PlainName(lower)) m_buffer.append(lower);
    else AppendQuoted(m_buffer, lower);
}

eWriter& eWriter::EndLine() {
    // Only a line that held something uses up the hex mode. After hex between two lines, w["id"]
    // << 18 passes here with an empty line first and still gives {id 0x00000012}.
    if (m_line != LINE_EMPTY) m_hex = false;
    switch (m_line) {
        case LINE_ITEM: m_buffer.append("}\n"); break;
        // A header line gets no brace here, since its block stays open until endbl.
        case LINE_HEADER:
        case LINE_VALUES: m_buffer.push_back('\n'); break;
        case LINE_EMPTY: break;
    }
    m_line = LINE_EMPTY;
    if (m_buffer.size() >= FLUSH_SIZE) Flush();
    return *this;
}

eWriter& eWriter::operator[](std::string_view key) {
    EndLine();
    Indent();
    m_buffer.push_back('{');
    Name(key);
    m_line = LINE_ITEM;
    return *this;
}

eWriter& eWriter::begb(std::string_view name) {
    EndLine();
    Indent();
    m_buffer.push_back('{');
    if (!name.empty()) Name(name);
    // Raised after Indent, so the header stands at its parent's level and the children one tab
    // deeper.
    ++m_depth;
    m_line = LINE_HEADER;
    return *this;
}

eWriter& eWriter::endbl() {
    if (m_depth == 0) throw std::logic_error("eWriter::endbl without an open block");
    // Lowered before Indent, so the closing brace lines up with the header.
    --m_depth;
    if (m_line == LINE_HEADER) {
        // Nothing inside: {name values} on one line.
        m_buffer.append("}\n");
        m_line = LINE_EMPTY;
        m_hex = false;
        return *this;
    }
    EndLine();
    Indent();
    m_buffer.append("}\n");
    return *this;
}

// Puts a space before a value except at the start of an unnamed line or right after the bare brace
// of an unnamed block: begb() << 1 << 2 gives "{1 2". Looking at the buffer's end for that brace
// works because the buffer is not flushed in the middle of a line.
void eWriter::Value(std::string_view text) {
    if (m_line == LINE_EMPTY) {
        Indent();
        m_line = LINE_VALUES;
    } else if (!(m_line == LINE_HEADER && m_buffer.ends_with('{'))) {
        m_buffer.push_back(' ');
    }
    m_buffer.append(text);
}

eWriter& eWriter::operator<<(int value) {
    // The cast gives negative numbers their two's complement digits: -1 in hex is 0xffffffff.
    Value(m_hex ? HexText(static_cast<std::uint32_t>(value), 8) : ToString(value));
    return *this;
}

eWriter& eWriter::operator<<(unsigned int value) {
    Value(m_hex ? HexText(value, 8) : ToString(value));
    return *this;
}

eWriter& eWriter::operator<<(unsigned long value) {
    // Checked before anything of the value is written; past this point the narrowing loses
    // nothing.
    if (value > 0xFFFFFFFFul) throw std::out_of_range("eWriter: unsigned long value over 32 bits");
    return *this << static_cast<unsigned int>(value);
}

eWriter& eWriter::operator<<(unsigned short value) {
    Value(m_hex ? HexText(value, 4) : ToString(static_cast<unsigned int>(value)));
    return *this;
}

eWriter& eWriter::operator<<(float value) {
    Value(ToString(value));
    return *this;
}

eWriter& eWriter::operator<<(bool value) {
    Value(value ? "true" : "false");
    return *this;
}

// An empty text still produces a value, a pair of quotes. The reserve covers the quotes; escapes
// may make the string grow further.
eWriter& eWriter::operator<<(std::string_view value) {
    std::string quoted;
    quoted.reserve(value.size() + 2);
    AppendQuoted(quoted, value);
    Value(quoted);
    return *this;
}

eWriter& eWriter::operator<<(const eTag& value) { return *this << std::string_view(value.str()); }

eWriter& endl(eWriter& writer) { return writer.EndLine(); }

eWriter& hex(eWriter& writer) {
    writer.SetHex(true);
    return writer;
}

eWriter& dec(eWriter& writer) {
    writer.SetHex(false);
    return writer;
}

}  // namespace xIo::xSdl
