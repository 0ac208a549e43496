/*
 * Adapts an engine resource stream to the int-based stream interface of the standard library
 * layer. Open replaces the held stream, and the other calls first ask IsOpened: without an open
 * stream, sizes, positions and reads give 0 and a seek does nothing.
 */
#include "Game/Utility/ZORFileStreamIn.h"

#include <climits>

#include "engine/io/GetStream.h"
#include "engine/io/Name.h"

namespace Utility {
namespace {

// A plain cast of a larger value could turn negative, so it stops at INT_MAX.
int Capped(std::size_t value) { return value > INT_MAX ? INT_MAX : static_cast<int>(value); }

}  // namespace

ZORFileStreamIn::ZORFileStreamIn(const char* name) { Open(name); }
ZORFileStreamIn::~ZORFileStreamIn() { Close(); }

bool ZORFileStreamIn::Open(const char* name) {
    Close();
    const xIo::eResourceName resource(name);
    m_stream = xIo::GetStream(resource.str(), xIo::STREAM_READ, 0x8000);
    m_name = name ? name : "";
    return IsOpened();
}

void ZORFileStreamIn::Close() { m_stream.reset(); }

bool ZORFileStreamIn::IsOpened() const { return m_stream && m_stream->IsOpen(); }

int ZORFileStreamIn::GetSize() const { return IsOpened() ? Capped(m_stream->Size()) : 0; }

int ZORFileStreamIn::GetPos() const { return IsOpened() ? Capped(m_stream->Position()) : 0; }

void ZORFileStreamIn::Seek(int offset, int origin) {
    if (!IsOpened()) return;
    const int engineOrigin = (origin == SeekCurrent || origin == SeekEnd) ? origin : SeekBegin;
    m_stream->Seek(offset, engineOrigin);
}

int ZORFileStreamIn::ReadBuf(void* buffer, int count) {
    if (!IsOpened() || count <= 0) return 0;
    // The result is the distance the position moved: a request for 64 bytes that moves it from 90
    // to 100 returns 10.
    const std::size_t before = m_stream->Position();
    m_stream->Read(buffer, static_cast<std::size_t>(count));
    const std::size_t after = m_stream->Position();
    return after > before ? Capped(after - before) : 0;
}

}  // namespace Utility
