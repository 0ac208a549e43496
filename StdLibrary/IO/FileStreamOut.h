#pragma once
// Writes a file of the disk. An existing file is replaced whole: the bytes go to a new file beside
// it (xPlatform::AtomicFileWriter), which takes its place when the stream is closed and every byte
// reached the disk. A failed write, a full disk, a file-size limit, Discard or an exception
// unwinding past the stream leave the old file as it was.
#include <string>

#include "StdLibrary/IO/IStreamOut.h"
#include "engine/platform/AtomicFileWriter.h"

namespace StdLib {

class FileStreamOut : public IStreamOut {
public:
    FileStreamOut() = default;
    explicit FileStreamOut(const char* name);
    explicit FileStreamOut(const wchar_t* name);
    // Closes, unless an exception is unwinding past the stream: then it discards.
    ~FileStreamOut() override;

    // Closes first; a null or empty name leaves the stream closed without touching the disk.
    // Returns IsOpened.
    bool Open(const char* name);
    bool Open(const wchar_t* name);

    const std::string& GetName() const override { return m_name; }
    // Commit without its answer.
    void Close() override;
    // Ends the stream, putting the written file in place. False when nothing was open, or when a
    // write, the sync or the replacement failed: the old file is then untouched (ErrorText says
    // why). Writers whose callers learn of failures call this rather than Close.
    bool Commit();
    // Ends the stream and throws away what was written: the old file stays.
    void Discard();
    // Why the last Open or Commit failed, or a write fell short ("" when nothing failed).
    std::string ErrorText() const { return m_file.ErrorText(); }

    bool IsOpened() const override { return m_file.IsOpen(); }
    bool IsEOF() const override { return GetPos() == GetSize(); }
    // The bytes written since opening, not the file's length: rewriting after a seek adds again.
    int GetSize() const override { return m_written; }
    int GetPos() const override;
    // SeekEnd adds the offset to the end; unknown origins count from the current position.
    void Seek(int offset, int origin) override;
    // Hands the bytes to the disk at once; the bytes it took (fewer when the disk refused, 0 after
    // a failure).
    int Write(const void* data, int count) override;

private:
    void Forget();

    std::string m_name;
    xPlatform::AtomicFileWriter m_file;
    int m_written = 0;
    int m_uncaught = 0;  // exceptions in flight when opened
};

}  // namespace StdLib
