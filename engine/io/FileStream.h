#pragma once
// A stream over a disk file. Written files are replaced whole: the bytes go to a new file beside
// the old one, which takes the old one's place only when the stream is closed normally, so a
// failed or interrupted write (an exception unwinding past the stream, a full disk) leaves the
// old file as it was.
#include <cstdio>
#include <functional>
#include <string>

#include "engine/io/Stream.h"

namespace xIo {

class eFileStream : public eStream {
public:
    enum eMode { READ, WRITE };

    // bufferSize: the C stream's buffer (the engine's callers pass 0x8000).
    eFileStream(const std::string& path, eMode mode, std::size_t bufferSize = 0x8000);
    ~eFileStream() override;
    eFileStream(const eFileStream&) = delete;
    eFileStream& operator=(const eFileStream&) = delete;

    bool IsOpen() const override { return m_file != nullptr; }
    std::size_t Size() const override;
    std::size_t Position() const override;
    bool Seek(std::int64_t offset, int origin) override;
    std::size_t Read(void* buffer, std::size_t n) override;
    std::size_t Write(const void* data, std::size_t n) override;

    // Ends the stream now: a written file replaces the old one unless a write failed. Returns
    // whether the file is in place (always true for a read stream that was open).
    bool Close();
    // Ends the stream and throws away what was written: the old file stays.
    void Discard();
    // Called with the disk path once a written file is in place (the repository indexes it).
    void OnCommit(std::function<void(const std::string&)> callback) { m_onCommit = std::move(callback); }

private:
    std::FILE* m_file = nullptr;
    std::string m_path;
    std::string m_tempPath;
    eMode m_mode;
    bool m_failed = false;
    int m_uncaught = 0;
    std::size_t m_size = 0;
    std::function<void(const std::string&)> m_onCommit;
};

}  // namespace xIo
