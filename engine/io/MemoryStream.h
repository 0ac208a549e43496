#pragma once
// Streams over memory: a growing one that is written and then taken (eMemoryStream), and a
// read-only one over bytes that already exist (eBufferStream).
#include <string>
#include <string_view>

#include "engine/io/Stream.h"

namespace xIo {

class eMemoryStream : public eStream {
public:
    explicit eMemoryStream(std::size_t initialSize = 4096) { m_bytes.reserve(initialSize); }

    bool IsOpen() const override { return true; }
    std::size_t Size() const override { return m_bytes.size(); }
    std::size_t Position() const override { return m_position; }
    bool Seek(std::int64_t offset, int origin) override;
    std::size_t Read(void* buffer, std::size_t n) override;
    std::size_t Write(const void* data, std::size_t n) override;

    const std::string& Bytes() const { return m_bytes; }
    // Hands the bytes over and leaves the stream empty.
    std::string Take();
    void Clear() {
        m_bytes.clear();
        m_position = 0;
    }

private:
    std::string m_bytes;
    std::size_t m_position = 0;
};

class eBufferStream : public eStream {
public:
    explicit eBufferStream(std::string bytes) : m_bytes(std::move(bytes)) {}
    eBufferStream(const void* data, std::size_t n) : m_bytes(static_cast<const char*>(data), n) {}

    bool IsOpen() const override { return true; }
    std::size_t Size() const override { return m_bytes.size(); }
    std::size_t Position() const override { return m_position; }
    bool Seek(std::int64_t offset, int origin) override;
    std::size_t Read(void* buffer, std::size_t n) override;
    std::size_t Write(const void*, std::size_t) override { return 0; }

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
    std::size_t m_position = 0;
};

// The position that Seek (offset, origin) aims at inside [0, size]; -1 when outside.
std::int64_t SeekTarget(std::int64_t offset, int origin, std::size_t position, std::size_t size);

}  // namespace xIo
