/*
 * Forwards text to an inner stream that is either borrowed from the caller or a file created here,
 * with `owned` telling the two apart. The number writers format through Printf into one static
 * buffer, and all output then passes through Write, which checks that the stream is open.
 */
#include "StdLibrary/IO/TextStreamOut.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "StdLibrary/IO/FileStreamOut.h"
#include "StdLibrary/Std/EmptyString.h"

namespace StdLib {

namespace {

constexpr int kPrintfBufferSize = 4096;

char* PrintfBuffer() {
    static char buffer[kPrintfBufferSize];
    return buffer;
}

}  // namespace

TextStreamOut::TextStreamOut(IStreamOut* inner) { Open(inner); }

TextStreamOut::TextStreamOut(const char* fileName) { Open(fileName); }

TextStreamOut::~TextStreamOut() { Close(); }

bool TextStreamOut::Open(IStreamOut* inner) {
    // Must come first: it deletes a file opened earlier and clears `owned`, without which the
    // caller's stream would later be deleted as if it were ours.
    Close();
    stream = inner;
    return IsOpened();
}

bool TextStreamOut::Open(const char* fileName) {
    Close();
    // The object is kept even when the file did not open; IsOpened is then false, and Close still
    // deletes it.
    stream = new FileStreamOut(fileName);
    owned = true;
    return IsOpened();
}

const std::string& TextStreamOut::GetName() const {
    return stream != nullptr ? stream->GetName() : EmptyString();
}

void TextStreamOut::Close() {
    if (owned)
        delete stream;
    stream = nullptr;
    owned = false;
}

void TextStreamOut::Seek(int offset, int origin) {
    if (IsOpened())
        stream->Seek(offset, origin);
}

int TextStreamOut::Write(const void* data, int count) { return IsOpened() ? stream->Write(data, count) : 0; }

int TextStreamOut::WriteChar(char c) { return Write(&c, 1); }

int TextStreamOut::WriteString(const char* text) {
    if (text == nullptr || *text == 0)
        return 0;
    return Write(text, static_cast<int>(std::strlen(text)));
}

int TextStreamOut::WriteString(const std::string& text) {
    if (text.empty())
        return 0;
    return Write(text.data(), static_cast<int>(text.size()));
}

int TextStreamOut::Printf(const char* format, ...) {
    if (format == nullptr)
        return 0;
    char* buffer = PrintfBuffer();
    va_list args;
    va_start(args, format);
    const int printed = std::vsnprintf(buffer, kPrintfBufferSize, format, args);
    va_end(args);
    if (printed <= 0)
        return 0;
    // vsnprintf answers the length the full text needs, not what it stored: for 5000 characters
    // the buffer holds 4095 and the terminator, and 4095 are written.
    const int count = printed < kPrintfBufferSize ? printed : kPrintfBufferSize - 1;
    return Write(buffer, count);
}

int TextStreamOut::WriteInt(int value) { return Printf("%d", value); }
int TextStreamOut::WriteUInt(unsigned int value) { return Printf("%u", value); }
int TextStreamOut::WriteFloat(float value) { return Printf("%f", static_cast<double>(value)); }
int TextStreamOut::WriteDouble(double value) { return Printf("%f", value); }
int TextStreamOut::WriteBool(bool value) { return WriteString(value ? "true" : "false"); }
int TextStreamOut::WriteByte(unsigned char value) { return Printf("%u", static_cast<unsigned>(value)); }

}  // namespace StdLib
