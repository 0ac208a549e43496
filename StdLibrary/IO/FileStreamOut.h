#pragma once
// Writes a file of the disk; an existing file is replaced.
#include <string>

#include "StdLibrary/IO/IStreamOut.h"

namespace StdLib {

class FileStreamOut : public IStreamOut {
public:
    FileStreamOut() = default;
    explicit FileStreamOut(const char* name);
    explicit FileStreamOut(const wchar_t* name);
    ~FileStreamOut() override;

    // Closes first; a null or empty name leaves the stream closed without touching the disk.
    // Returns IsOpened.
    bool Open(const char* name);
    bool Open(const wchar_t* name);

    const std::string& GetName() const override { return m_name; }
    void Close() override;
    bool IsOpened() const override { return m_fd >= 0; }
    bool IsEOF() const override { return GetPos() == GetSize(); }
    // The bytes written since opening, not the file's length: rewriting after a seek adds again.
    int GetSize() const override { return m_written; }
    int GetPos() const override;
    // SeekEnd adds the offset to the end; unknown origins count from the current position.
    void Seek(int offset, int origin) override;
    // One write to the disk; the bytes it took.
    int Write(const void* data, int count) override;

private:
    std::string m_name;
    int m_fd = -1;
    int m_written = 0;
};

}  // namespace StdLib
