/*
 * Gathers the characters of a stream in a growing buffer and passes each ended line to LogManager
 * on its channel, then fills the same storage again from the start.
 */
#include "StdLibrary/Std/DebugStreamBuf.h"

#include "StdLibrary/Std/LogManager.h"

DebugStreamBuf::DebugStreamBuf(int channel) : m_buffer(1024, '\0'), m_channel(channel) {}

DebugStreamBuf::~DebugStreamBuf() = default;

DebugStreamBuf::int_type DebugStreamBuf::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    if (ch == '\r' || ch == '\n') {
        // Room for these three is kept by the growth below.
        m_buffer[m_position] = '\r';
        m_buffer[m_position + 1] = '\n';
        m_buffer[m_position + 2] = '\0';
        m_position = 0;
        LogManager::Write(m_channel, m_buffer.data());
        return c;
    }
    // Growing at size - 4 keeps room for the line end: in 1024 bytes the last character goes to
    // 1019 and the ending to 1020 through 1022.
    if (m_position >= m_buffer.size() - 4) m_buffer.resize(m_buffer.size() * 2, '\0');
    m_buffer[m_position++] = ch;
    return c;
}
