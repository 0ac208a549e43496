#pragma once
// The one byte-stream abstraction: every loader, the XML library and the text writer read and
// write through it. Positions and sizes are signed 32-bit byte counts.
#include <string>

namespace StdLib {

class IBaseStream {
public:
    // Seek origins.
    static constexpr int SeekBegin = 0;
    static constexpr int SeekCurrent = 1;
    static constexpr int SeekEnd = 2;

    IBaseStream() = default;
    IBaseStream(const IBaseStream&) = delete;
    IBaseStream& operator=(const IBaseStream&) = delete;
    virtual ~IBaseStream() = default;

    // The file or resource name the stream was opened with; the shared empty string when none.
    virtual const std::string& GetName() const = 0;
    virtual void Close() = 0;
    virtual bool IsOpened() const = 0;
    virtual bool IsEOF() const { return GetPos() >= GetSize(); }
    virtual int GetSize() const = 0;
    virtual int GetPos() const = 0;
    // Each stream says what an origin of SeekEnd and an unknown origin mean to it.
    virtual void Seek(int offset, int origin) = 0;
};

}  // namespace StdLib
