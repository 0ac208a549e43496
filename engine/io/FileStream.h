#pragma once
// A stream over a disk file. Written files are replaced whole (xPlatform::AtomicFileWriter): the
// bytes go to a new file beside the old one, which takes the old one's place only when the stream
// is closed normally, so a failed or interrupted write (an exception unwinding past the stream, a
// full disk, a file-size limit) leaves the old file as it was.
#include <cstdio>
#include <functional>
#include <span>
#include <string>

#include "engine/io/Stream.h"
#include "engine/platform/AtomicFileWriter.h"

namespace xIo {

class eFileStream : public eStream {
public:
    enum eMode { READ, WRITE };

    // bufferSize: the bytes gathered before they reach the disk (the engine's callers pass 0x8000).
    eFileStream(const std::string& path, eMode mode, std::size_t bufferSize = 0x8000);
    ~eFileStream() override;
    eFileStream(const eFileStream&) = delete;
    eFileStream& operator=(const eFileStream&) = delete;

    bool IsOpen() const override { return m_mode == READ ? m_file != nullptr : m_writer.IsOpen(); }
    std::size_t Size() const override;
    std::size_t Position() const override;
    bool Seek(std::int64_t offset, int origin) override;
    // A write stream reads nothing.
    std::size_t Read(void* buffer, std::size_t n) override;
    // A read stream writes nothing.
    std::size_t Write(const void* data, std::size_t n) override;

    // Ends the stream now: a written file replaces the old one unless a write failed. Returns
    // whether the file is in place (always true for a read stream that was open).
    bool Close();
    // Ends the stream and throws away what was written: the old file stays.
    void Discard();
    // Ends several write streams whose files belong together (xPlatform::CommitAll): no file is
    // replaced unless every one was written whole. False when any failed; every stream is closed.
    static bool CloseAll(std::span<eFileStream* const> streams);
    // The disk file the stream reads or replaces.
    const std::string& Path() const { return m_path; }
    // Why writing failed ("" when it did not).
    std::string ErrorText() const { return m_writer.ErrorText(); }
    bool Failed() const { return m_writer.Failed(); }
    // Called with the disk path once a written file is in place (the repository indexes it).
    void OnCommit(std::function<void(const std::string&)> callback) { m_onCommit = std::move(callback); }

private:
    std::FILE* m_file = nullptr;         // READ
    xPlatform::AtomicFileWriter m_writer;  // WRITE
    std::string m_path;
    eMode m_mode;
    int m_uncaught = 0;
    std::size_t m_size = 0;
    std::function<void(const std::string&)> m_onCommit;
};

}  // namespace xIo
