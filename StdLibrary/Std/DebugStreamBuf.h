#pragma once
// The stream buffer under the log streams: collects characters until a carriage return or a line
// feed and hands the line, ended with "\r\n", to its log channel. It has no put area, so every
// character reaches overflow(); flushing does nothing, and text without an end of line waits for
// the next one. Lines are never cut.
#include <streambuf>
#include <vector>

class DebugStreamBuf : public std::streambuf {
public:
    explicit DebugStreamBuf(int channel);
    ~DebugStreamBuf() override;
    DebugStreamBuf(const DebugStreamBuf&) = delete;
    DebugStreamBuf& operator=(const DebugStreamBuf&) = delete;

protected:
    int_type overflow(int_type c) override;

private:
    std::vector<char> m_buffer;
    size_t m_position = 0;
    int m_channel;
};
