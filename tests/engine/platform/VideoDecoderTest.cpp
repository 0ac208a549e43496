// The fake video decoder: it reads the whole stream through the callbacks, plays one update per
// 4 KiB, records what it is asked, and closes the stream through its callback.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/platform/VideoDecoder.h"

namespace {

using namespace xPlatform::xTheora;

// A stream over bytes in memory, as the game's engine stream would be.
struct MemoryStream {
    std::vector<unsigned char> bytes;
    // Stays at or below bytes.size(), as both read and seek see to; the subtraction in read would
    // wrap otherwise.
    size_t position = 0;
    bool closed = false;
    // Answers more than asked (a broken stream) when set.
    size_t overRead = 0;
};

// The callbacks hold only the address of the stream, so it must stay alive and in place until the
// video is closed.
eStreamCallbacks CallbacksOf(MemoryStream& stream) {
    eStreamCallbacks c;
    c.stream = &stream;
    c.close = [](void* s) { static_cast<MemoryStream*>(s)->closed = true; };
    c.read = [](void* s, void* buffer, size_t size) -> size_t {
        auto& m = *static_cast<MemoryStream*>(s);
        // Copies no more than is left. overRead is added to the answer alone, never to the bytes
        // copied, and the end of the stream still answers 0 so that a reader stops.
        const size_t n = std::min(size, m.bytes.size() - m.position);
        std::memcpy(buffer, m.bytes.data() + m.position, n);
        m.position += n;
        return n ? n + m.overRead : 0;
    };
    c.seek = [](void* s, size_t p) {
        auto& m = *static_cast<MemoryStream*>(s);
        // A seek to exactly the size is allowed and leaves nothing to read.
        if (p > m.bytes.size()) return false;
        m.position = p;
        return true;
    };
    c.tell = [](void* s) { return static_cast<MemoryStream*>(s)->position; };
    c.size = [](void* s) { return static_cast<MemoryStream*>(s)->bytes.size(); };
    return c;
}

class VideoDecoderTest : public ::testing::Test {
protected:
    // The decoder comes from a getter and may hold state from earlier use. The reset before
    // initialising gives an empty log, which is why the expected log in the first test begins with
    // "initialise".
    void SetUp() override {
        decoder = getTheoraInterface();
        decoder->Reset();
        ASSERT_TRUE(decoder->Initialise(1, nullptr, 0));
    }
    void TearDown() override { decoder->Reset(); }
    eDecoder* decoder = nullptr;
};

TEST_F(VideoDecoderTest, TwelveKibibytesPlayThreeUpdatesThenCloseThroughTheCallback) {
    MemoryStream file{std::vector<unsigned char>(12 * 1024, 0x4F)};
    eVideoStream* video = decoder->Open(CallbacksOf(file), 3);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->Bytes(), 12u * 1024u);
    EXPECT_EQ(file.position, file.bytes.size()) << "read whole";
    ASSERT_TRUE(decoder->Start(video));
    decoder->SetVolume(video, 60);
    decoder->Draw(video, -1, -1, -1, -1);
    int updates = 0;
    while (decoder->Update(video) == 1) ++updates;
    // 12288 bytes / 4096 = 3 updates. The call that ends the loop answers 0 and appears in the log
    // as "update 0"; reaching the end does not close the stream.
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(file.closed);
    decoder->Close(video);
    EXPECT_TRUE(file.closed);
    EXPECT_TRUE(decoder->Streams().empty());
    EXPECT_EQ(decoder->Log(), (std::vector<std::string>{"initialise", "open 12288", "start", "volume 60", "draw -1 -1 -1 -1", "update 1",
                                                        "update 1", "update 1", "update 0", "close"}));
}

TEST_F(VideoDecoderTest, CountsPartialBlocksRestartsAndTakesATestCount) {
    MemoryStream file{std::vector<unsigned char>(4097, 1)};
    eVideoStream* video = decoder->Open(CallbacksOf(file), 3);
    ASSERT_NE(video, nullptr);
    decoder->Start(video);
    // 4097 bytes are one full block of 4096 and one byte more, which rounds up to 2 updates.
    EXPECT_EQ(video->UpdatesLeft(), 2) << "a started block counts";
    decoder->Update(video);
    // One of the two updates is used by now; starting again sets the count back to 2 without
    // opening the stream anew.
    decoder->Start(video);  // a loop starts it again
    EXPECT_EQ(video->UpdatesLeft(), 2);
    decoder->SetVolume(video, 250);
    // A volume above the range is held at 100.
    EXPECT_EQ(video->Volume(), 100);

    // A set count replaces the one worked out from the size: 10 bytes would otherwise give a
    // single update.
    decoder->SetUpdatesPerVideo(5);
    MemoryStream other{std::vector<unsigned char>(10, 1)};
    eVideoStream* second = decoder->Open(CallbacksOf(other), 3);
    decoder->Start(second);
    EXPECT_EQ(second->UpdatesLeft(), 5);

    // The streams live on this test's stack: they are closed before it ends.
    decoder->Reset();
    EXPECT_TRUE(file.closed && other.closed) << "a reset closes every stream through its callback";
}

TEST_F(VideoDecoderTest, RefusesWhatItCannotPlayAndBearsBrokenStreams) {
    MemoryStream empty;
    EXPECT_EQ(decoder->Open(CallbacksOf(empty), 3), nullptr);
    EXPECT_FALSE(empty.closed) << "the caller keeps a stream that did not open";
    eStreamCallbacks noRead = CallbacksOf(empty);
    noRead.read = nullptr;
    EXPECT_EQ(decoder->Open(noRead, 3), nullptr);

    // A read that answers more than asked counts only what was asked.
    MemoryStream liar{std::vector<unsigned char>(5000, 2)};
    // The 5000 bytes would be reported as 1005000 if the answer were believed, and the decoder
    // would take in memory past its buffer.
    liar.overRead = 1000000;
    eVideoStream* video = decoder->Open(CallbacksOf(liar), 3);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->Bytes(), 5000u);

    // Release, unlike Reset, closes no streams. The decoder then opens nothing until it is
    // initialised again, yet Close still works on the video opened before and reaches its
    // callback.
    decoder->Release();
    MemoryStream file{std::vector<unsigned char>(100, 3)};
    EXPECT_EQ(decoder->Open(CallbacksOf(file), 3), nullptr) << "released: initialise first";
    EXPECT_FALSE(decoder->Initialise(0, nullptr, 0)) << "no window";

    EXPECT_FALSE(liar.closed) << "a release leaves the open video to its owner";
    decoder->Close(video);
    EXPECT_TRUE(liar.closed);
}

}  // namespace
