/*
 * Keeps open videos as counters rather than pictures. Open drains the stream through the caller's
 * callbacks and turns the byte count into an update count, Start loads that count, and Update
 * spends it one by one until the video stops. m_streams owns the videos, so a pointer handed out
 * is good until Close or Reset. Calls that take a video check it with Owns first and ignore a null
 * or unknown one.
 */
#include "engine/platform/VideoDecoder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace xPlatform::xTheora {

eDecoder::~eDecoder() = default;

void eDecoder::Release() {
    m_initialised = false;
    Record("release");
}

bool eDecoder::Initialise(int window, void*, int) {
    m_initialised = window != 0;
    Record("initialise");
    return m_initialised;
}

eVideoStream* eDecoder::Open(const eStreamCallbacks& callbacks, int) {
    if (!m_initialised || !callbacks.read) return nullptr;
    // Counting begins at the first byte wherever the caller left the position; without a seek
    // callback the stream is read from where it stands.
    if (callbacks.seek) callbacks.seek(callbacks.stream, 0);
    // A reported size of 0 leaves nothing to read, so Open answers null.
    const size_t limit = std::min(callbacks.size ? callbacks.size(callbacks.stream) : MAX_BYTES, MAX_BYTES);
    size_t bytes = 0;
    std::array<unsigned char, BYTES_PER_UPDATE> buffer;
    while (bytes < limit) {
        const size_t want = std::min(buffer.size(), limit - bytes);
        const size_t got = callbacks.read(callbacks.stream, buffer.data(), want);
        if (got == 0) break;
        bytes += std::min(got, want);
    }
    if (bytes == 0) return nullptr;
    auto stream = std::make_unique<eVideoStream>();
    stream->m_callbacks = callbacks;
    stream->m_bytes = bytes;
    // Rounds up: 4097 bytes give (4097 + 4095) / 4096 = 2 updates, and a single byte gives 1. A
    // fixed count reaches only videos opened after it was set.
    stream->m_updates = m_fixedUpdates > 0 ? m_fixedUpdates : static_cast<int>((bytes + BYTES_PER_UPDATE - 1) / BYTES_PER_UPDATE);
    m_streams.push_back(std::move(stream));
    Record("open " + std::to_string(bytes));
    return m_streams.back().get();
}

bool eDecoder::Owns(const eVideoStream* stream) const {
    // Compares addresses without reading through the pointer, so one whose video is already
    // destroyed can be asked about.
    return stream && std::any_of(m_streams.begin(), m_streams.end(), [stream](const auto& s) { return s.get() == stream; });
}

void eDecoder::Close(eVideoStream* stream) {
    if (!Owns(stream)) return;
    Record("close");
    // Copied because the erase destroys the video and its callbacks with it. The video has left
    // the list before the callback runs.
    const eStreamCallbacks callbacks = stream->m_callbacks;
    std::erase_if(m_streams, [stream](const auto& s) { return s.get() == stream; });
    if (callbacks.close) callbacks.close(callbacks.stream);
}

bool eDecoder::Start(eVideoStream* stream) {
    if (!Owns(stream)) return false;
    stream->m_left = stream->m_updates;
    stream->m_playing = true;
    Record("start");
    return true;
}

int eDecoder::Update(eVideoStream* stream) {
    if (!Owns(stream)) return 0;
    int answer = 0;
    // Three updates answer 1, 1, 1, 0. The playing flag falls on the call after the last update,
    // so Playing() is still true when UpdatesLeft() reaches 0.
    if (stream->m_playing && stream->m_left > 0) {
        --stream->m_left;
        answer = 1;
    } else {
        stream->m_playing = false;
    }
    Record("update " + std::to_string(answer));
    return answer;
}

void eDecoder::Draw(eVideoStream* stream, int x, int y, int width, int height) {
    if (!Owns(stream)) return;
    Record("draw " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " + std::to_string(height));
}

void eDecoder::SetVolume(eVideoStream* stream, int percent) {
    if (!Owns(stream)) return;
    stream->m_volume = std::clamp(percent, 0, 100);
    Record("volume " + std::to_string(stream->m_volume));
}

void eDecoder::DeviceRestored() { Record("device_restored"); }
void eDecoder::DeviceLost() { Record("device_lost"); }

std::vector<const eVideoStream*> eDecoder::Streams() const {
    std::vector<const eVideoStream*> streams;
    for (const auto& stream : m_streams) streams.push_back(stream.get());
    return streams;
}

// Each Close removes the last video, which ends the loop. It also writes a line, so the log is
// cleared afterwards.
void eDecoder::Reset() {
    while (!m_streams.empty()) Close(m_streams.back().get());
    m_initialised = false;
    m_fixedUpdates = 0;
    m_log.clear();
}

void eDecoder::Record(std::string line) {
    // A menu video loops as long as the menu is shown - hours, in a lobby left waiting - and
    // writes lines every frame: only the latest are kept. Dropping them a half at a time keeps
    // the cost of a line constant.
    if (m_log.size() >= 2 * LOG_LINES) m_log.erase(m_log.begin(), m_log.end() - static_cast<std::ptrdiff_t>(LOG_LINES - 1));
    // A trim leaves 4095 lines and this one makes 4096, so the next trim is 4096 lines away.
    m_log.push_back(std::move(line));
}

eDecoder* getTheoraInterface() {
    static eDecoder decoder;
    return &decoder;
}

}  // namespace xPlatform::xTheora
