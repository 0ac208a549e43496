#pragma once
// Reads a file of the disk.
#include <string>

#include "StdLibrary/IO/IStreamIn.h"

namespace StdLib {

class FileStreamIn : public IStreamIn {
public:
    FileStreamIn() = default;
    explicit FileStreamIn(const char* name);
    explicit FileStreamIn(const wchar_t* name);
    ~FileStreamIn() override;

    // Closes first; a null or empty name leaves the stream closed without touching the disk.
    // A folder does not open. Returns IsOpened.
    bool Open(const char* name);
    // The stored name is the wide name in 8-bit text.
    bool Open(const wchar_t* name);

    const std::string& GetName() const override { return m_name; }
    void Close() override;
    bool IsOpened() const override { return m_fd >= 0; }
    bool IsEOF() const override { return GetPos() >= GetSize(); }
    // Fetched once per opening.
    int GetSize() const override;
    int GetPos() const override;
    // SeekEnd adds the offset to the end; unknown origins count from the current position.
    void Seek(int offset, int origin) override;
    // One read of the disk; the bytes it gave.
    int ReadBuf(void* buffer, int count) override;

private:
    std::string m_name;
    int m_fd = -1;
    mutable int m_size = -1;
};

}  // namespace StdLib
