#pragma once
// Writes text into another output stream, or into a file it opens itself. None of the writers
// adds a line end; each returns what the inner stream's Write returned, and a stream that is not
// open writes nothing and reports 0.
#include <string>

#include "StdLibrary/IO/IStreamOut.h"

namespace StdLib {

class TextStreamOut : public IStreamOut {
public:
    TextStreamOut() = default;
    explicit TextStreamOut(IStreamOut* stream);
    explicit TextStreamOut(const char* fileName);
    ~TextStreamOut() override;

    // Closes first, then writes go to `stream`, which stays the caller's. Returns IsOpened.
    bool Open(IStreamOut* stream);
    // Closes first, then writes go to a new file of that name, owned and closed by this object.
    bool Open(const char* fileName);

    const std::string& GetName() const override;
    // Deletes the inner stream only when this object created it.
    void Close() override;
    bool IsOpened() const override { return stream != nullptr && stream->IsOpened(); }
    int GetSize() const override { return IsOpened() ? stream->GetSize() : 0; }
    int GetPos() const override { return IsOpened() ? stream->GetPos() : 0; }
    void Seek(int offset, int origin) override;
    int Write(const void* data, int count) override;

    int WriteChar(char c);
    // Nothing is written for a null or empty text.
    int WriteString(const char* text);
    int WriteString(const std::string& text);
    // At most the first 4095 characters of the result; an empty result writes nothing. The
    // formatting buffer is shared by every instance, so this belongs to one thread.
    int Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    int WriteInt(int value);
    int WriteUInt(unsigned int value);
    int WriteFloat(float value);
    int WriteDouble(double value);
    int WriteBool(bool value);
    // The decimal value, 0 to 255.
    int WriteByte(unsigned char value);

private:
    IStreamOut* stream = nullptr;
    bool owned = false;
};

}  // namespace StdLib
