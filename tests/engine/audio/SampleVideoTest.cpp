// The sample video played through the fake decoder from a repository stream, as the game feeds
// it: 12 KiB play three updates, then the stream closes through its callback.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/io/GetStream.h"
#include "engine/io/Repository.h"
#include "engine/platform/VideoDecoder.h"
#include "support/SampleData.h"

namespace {

using namespace xPlatform::xTheora;

eStreamCallbacks Wrap(std::unique_ptr<xIo::eStream> stream) {
    eStreamCallbacks c;
    c.stream = stream.release();
    c.close = [](void* s) { delete static_cast<xIo::eStream*>(s); };
    c.read = [](void* s, void* buffer, size_t size) { return static_cast<xIo::eStream*>(s)->Read(buffer, size); };
    c.seek = [](void* s, size_t p) { return static_cast<xIo::eStream*>(s)->Seek(static_cast<int64_t>(p), xIo::SEEK_FROM_BEGIN); };
    c.tell = [](void* s) { return static_cast<xIo::eStream*>(s)->Position(); };
    c.size = [](void* s) { return static_cast<xIo::eStream*>(s)->Size(); };
    return c;
}

TEST(SampleVideoTest, TheSampleVideoPlaysThreeUpdatesThenCloses) {
    xIo::xRepository::Reset();
    ASSERT_TRUE(TestSupport::MountSampleData());
    auto stream = xIo::GetStream("/video/sample.ogg", 1, 32768);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->Size(), 12u * 1024u);

    eDecoder* decoder = getTheoraInterface();
    decoder->Reset();
    ASSERT_TRUE(decoder->Initialise(1, nullptr, 0));
    eVideoStream* video = decoder->Open(Wrap(std::move(stream)), 3);
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(decoder->Start(video));
    int updates = 0;
    while (decoder->Update(video) == 1) ++updates;
    EXPECT_EQ(updates, 3);
    decoder->Close(video);  // the close callback deletes the engine stream (the leak checker sees it)
    EXPECT_EQ(decoder->Log().back(), "close");
    decoder->Reset();
    xIo::xRepository::Reset();
}

}  // namespace
