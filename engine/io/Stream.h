#pragma once
// A byte stream over a resource, a profile file or memory.
#include <cstddef>
#include <cstdint>
#include <string>

namespace xIo {

enum eSeekOrigin { SEEK_FROM_BEGIN = 0, SEEK_FROM_CURRENT = 1, SEEK_FROM_END = 2 };

class eStream {
public:
    virtual ~eStream() = default;

    virtual bool IsOpen() const = 0;
    virtual std::size_t Size() const = 0;
    virtual std::size_t Position() const = 0;
    // Origin 0 from the start, 1 from the position, 2 from the end. A target before the start or
    // past the end of a read-only stream is refused (false, position unchanged).
    virtual bool Seek(std::int64_t offset, int origin) = 0;
    // Returns the bytes consumed (the position moves by as much); short at the end.
    virtual std::size_t Read(void* buffer, std::size_t n) = 0;
    // Returns the bytes written; 0 on a stream that cannot be written.
    virtual std::size_t Write(const void* data, std::size_t n) = 0;

    // One text line without its "\n" (and without a "\r" before it). False at the end of the stream.
    bool GetLine(std::string& line);
    // True when the position is at (or past) the end.
    bool Eos() const { return Position() >= Size(); }
    // Everything from the position to the end.
    std::string ReadAll();

    // The resource name the stream was opened on ("" for memory streams).
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    std::string m_name;
};

}  // namespace xIo
