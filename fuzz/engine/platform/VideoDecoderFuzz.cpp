// libFuzzer target: any video stream handed to the fake video decoder - and streams whose
// callbacks misbehave - ends in a video that plays its updates and closes, or in a refusal, never
// in a crash, a hang or a read past the bytes. The first byte chooses how the callbacks behave:
// bit 0 the read answers more than it was asked, bit 1 the size is claimed twice too large, bit 2
// there is no size callback, bit 3 the seek fails; the rest is the stream.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/platform/VideoDecoder.h"

namespace {

struct Stream {
    const std::uint8_t* bytes;
    std::size_t size;
    std::size_t position = 0;
    std::uint8_t behaviour;
    int closes = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Stream stream{data + 1, size - 1, 0, data[0]};
    xPlatform::xTheora::eStreamCallbacks callbacks;
    callbacks.stream = &stream;
    callbacks.close = [](void* s) { ++static_cast<Stream*>(s)->closes; };
    callbacks.read = [](void* s, void* buffer, std::size_t want) -> std::size_t {
        auto& m = *static_cast<Stream*>(s);
        const std::size_t n = std::min(want, m.size - m.position);
        std::memcpy(buffer, m.bytes + m.position, n);
        m.position += n;
        return n && (m.behaviour & 1) ? n + 4096 : n;
    };
    callbacks.seek = [](void* s, std::size_t p) {
        auto& m = *static_cast<Stream*>(s);
        if ((m.behaviour & 8) || p > m.size) return false;
        m.position = p;
        return true;
    };
    callbacks.tell = [](void* s) { return static_cast<Stream*>(s)->position; };
    if (!(stream.behaviour & 4)) {
        callbacks.size = [](void* s) {
            const auto& m = *static_cast<Stream*>(s);
            return (m.behaviour & 2) ? m.size * 2 : m.size;
        };
    }

    xPlatform::xTheora::eDecoder* decoder = xPlatform::xTheora::getTheoraInterface();
    decoder->Reset();
    decoder->Initialise(1, nullptr, 0);
    xPlatform::xTheora::eVideoStream* video = decoder->Open(callbacks, 3);
    if (!video) {
        if (stream.size != 0 || stream.closes != 0) std::abort();
        return 0;
    }
    const std::size_t claimed = (stream.behaviour & 4) ? xPlatform::xTheora::eDecoder::MAX_BYTES
                                                        : ((stream.behaviour & 2) ? stream.size * 2 : stream.size);
    if (video->Bytes() == 0 || video->Bytes() > claimed) std::abort();
    decoder->Start(video);
    const int updates = video->UpdatesLeft();
    if (updates != static_cast<int>((video->Bytes() + 4095) / 4096)) std::abort();
    int played = 0;
    while (decoder->Update(video) == 1) {
        if (++played > updates) std::abort();
    }
    decoder->Draw(video, -1, -1, -1, -1);
    decoder->SetVolume(video, static_cast<int>(data[0]) * 3 - 300);
    if (video->Volume() < 0 || video->Volume() > 100) std::abort();
    decoder->Close(video);
    if (stream.closes != 1 || !decoder->Streams().empty()) std::abort();
    decoder->Reset();
    return 0;
}
