// The flag painter's means: the atlas sprite cut into frames, quads filled through a batch's buffer
// and drawn when it closes, and the device resources of operations made again after a reset.
#include "engine/render/Batch.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/io/Repository.h"
#include "engine/render/Context.h"
#include "engine/render/DrawLog.h"
#include "engine/render/Operation.h"
#include "engine/render/OperationDescription.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace {

using xRender::eBatch;
using xRender::eSpriteVertex;
using xRender::xSprite::eSprite;

// The type number is taken in the constructor, so even two objects of this one class get different
// types, the second one higher than the first.
class FlagRender : public eBatch {
public:
    FlagRender() : eBatch(NewType()) {}
};

TEST(Batch, QuadsFilledThroughTheBufferAreDrawnWhenItCloses) {
    xIo::xRepository::Reset();
    const char* sample = std::getenv("TARVANE_SAMPLE_DATA");
    ASSERT_NE(sample, nullptr);
    // The sample data is mounted at the root, where the atlas path below is looked up.
    xIo::xRepository::Mount(sample, "/");
    xRender::eDrawLog::Get().Clear();

    eSprite* atlas = eSprite::Create("/texture/fx/billboards/ff_atlas", 1, 1, 2);
    ASSERT_NE(atlas, nullptr);
    // Eight columns by eight rows give the frames 0 to 63.
    atlas->SetFrames(8, 8);
    FlagRender first;
    FlagRender second;
    EXPECT_EQ(second.Type(), first.Type() + 1) << "each batch class takes the next type";
    first.sprite = atlas;
    first.operation = "zqFlagLayerFirst";

    // Start answers how many quads there is room for: none leaves the batch closed, and 5000 is
    // held to CAPACITY.
    EXPECT_EQ(first.Start(0), 0);
    EXPECT_FALSE(first.Open());
    EXPECT_EQ(first.Start(5000), eBatch::CAPACITY);
    EXPECT_EQ(first.Start(2), 2) << "a batch still open is closed first";
    for (int frame : {33, 9}) {
        // Next hands out the four vertices of one quad inside the batch's buffer, to be filled in
        // place. The pointer is good only until End, which gives the buffer up.
        eSpriteVertex* quad = first.Next();
        ASSERT_NE(quad, nullptr);
        atlas->FrameIndex(frame);
        ASSERT_TRUE(atlas->InitVertices(16u, 0, 1000.0f, 0.0f, 16, quad));
        for (int v = 0; v < 4; ++v) quad[v].color = 0x80FFFFFF;
    }
    EXPECT_EQ(first.Next(), nullptr) << "the room is used up";
    first.End();
    EXPECT_EQ(first.buffer, nullptr);
    ASSERT_EQ(first.Drawn().size(), 8u);
    // Frame 33 is column 1 of row 4 of the 8 × 8 atlas: lower left first, then upper left.
    EXPECT_FLOAT_EQ(first.Drawn()[0].u, 0.125f);
    // v grows downwards: row 4 reaches from 4/8 = 0.5 to 5/8 = 0.625, and column 1 from u 1/8 =
    // 0.125 to 2/8 = 0.25.
    EXPECT_FLOAT_EQ(first.Drawn()[0].v, 0.625f);
    EXPECT_FLOAT_EQ(first.Drawn()[1].v, 0.5f);
    EXPECT_FLOAT_EQ(first.Drawn()[2].u, 0.25f);
    EXPECT_EQ(first.Drawn()[7].color, 0x80FFFFFFu);
    const auto lines = xRender::eDrawLog::Get().LinesStartingWith("batch ");
    // The first line is the batch of CAPACITY that the next Start closed with 0 quads, the second
    // the one ended with 2. Start(0) opened nothing and so logged nothing.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "batch " + std::to_string(first.Type()) + " zqFlagLayerFirst " + atlas->Name() + " 0");
    EXPECT_EQ(lines[1], "batch " + std::to_string(first.Type()) + " zqFlagLayerFirst " + atlas->Name() + " 2");
    atlas->FrameIndex(64);
    eSpriteVertex quad[4];
    EXPECT_FALSE(atlas->InitVertices(0u, 0, 1000.0f, 0.0f, 16, quad)) << "a frame outside the atlas";
    atlas->Release();
    xIo::xRepository::Reset();
}

// The counters live outside the layers, so they can still be read when the context and its layer
// are gone. The test sets them to 0 before it counts.
int& Restores() {
    static int n = 0;
    return n;
}
int& Releases() {
    static int n = 0;
    return n;
}

class CurtainLayer : public xRender::eLayer2d {
public:
    void Restore() override { ++Restores(); }
    void Release() override { ++Releases(); }
    static xRender::eOperation* Create() { return new CurtainLayer; }
};

TEST(Batch, ALayerMakesItsResourcesWhenMadeAndAgainAfterADeviceReset) {
    xRender::eOperationDescription curtain{"pp_css_layer", &CurtainLayer::Create, &xRender::eLayer2d::SetupDesc};
    // The description is a local variable, so it is unregistered again before the test ends.
    xRender::RegisterOperation(curtain);
    Restores() = Releases() = 0;
    {
        xRender::eContext rc;
        rc.Add("pp_css_layer", xRender::OP_NONE);
        EXPECT_EQ(Restores(), 1);
        ASSERT_NE(rc.Find("pp_css_layer"), nullptr);
        // A device reset brings the living layer one Release and one further Restore, on top of
        // the Restore from when it was made.
        xRender::screen.ResetDevice();
        EXPECT_EQ(Releases(), 1);
        EXPECT_EQ(Restores(), 2);
    }
    xRender::screen.ResetDevice();
    // Still 1 from the first reset: the end of the layer did not count as a Release either.
    EXPECT_EQ(Releases(), 1) << "a layer gone hears nothing";
    xRender::UnregisterOperation(curtain);
}

}  // namespace
