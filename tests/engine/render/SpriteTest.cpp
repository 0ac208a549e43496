// GUI sprites from the sample pictures (a DDS and a PNG) and sized ones, their references, and the
// device calls of a scissored draw recorded in order.
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/DebugCapture.h"
#include "engine/io/Repository.h"
#include "engine/render/Device.h"
#include "engine/render/DrawLog.h"
#include "engine/render/Operation.h"
#include "engine/render/SpriteMesh.h"
#include "support/SampleData.h"
#include "support/TempFolder.h"

namespace {

using xRender::xSprite::eSprite;

// Covers the life of GUI sprites, from loading or sizing through drawing to the last release, and
// the mesh pool that batched drawing takes its quads from. Sprites are counted by reference and
// released by hand; TearDown expects none alive, so a test that forgets a Release fails there.
// Device calls go to the draw log as text, and whole sequences are compared, which makes their
// order part of what is checked. SetUp therefore clears the log, the device state and the
// remembered refusals.
class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        xIo::xRepository::Reset();
        ASSERT_TRUE(TestSupport::MountSampleData());
        xRender::eDrawLog::Get().Clear();
        xRender::dev.Reset();
        // Refusals are remembered for the whole run, so without this an earlier test could silence
        // an error that a later one waits for.
        eSprite::ForgetRefusals();
    }
    void TearDown() override {
        xIo::xRepository::Reset();
        EXPECT_EQ(eSprite::Alive(), 0);
    }
};

TEST_F(SpriteTest, PicturesOfTheSampleGiveTheirSizeAndWritablePixels) {
    struct eCase {
        const char* resource;
        int width, height;
    };
    // The last name has no extension and other capitals, yet finds the same 6 x 4 picture. The
    // size comes from the file in every case; the numbers passed after the name don't alter it.
    for (const eCase& c : {eCase{"/texture/gui_frame.dds", 2, 2}, eCase{"/texture/gui_button.png", 6, 4},
                           eCase{"/texture/GUI_Button", 6, 4}}) {
        eSprite* sprite = eSprite::Create(c.resource, 1, 321, 48);
        ASSERT_NE(sprite, nullptr) << c.resource;
        EXPECT_EQ(sprite->Width(), c.width);
        EXPECT_EQ(sprite->Height(), c.height);
        EXPECT_EQ(sprite->PixelDepth(), 4);
        // The pitch is in bytes, not pixels: 6 pixels of 4 bytes give 24.
        EXPECT_EQ(sprite->Pitch(), c.width * 4);
        EXPECT_EQ(sprite->Region().right, c.width);
        sprite->Pixels()[0] = 0x12345678;
        EXPECT_EQ(sprite->Pixels()[0], 0x12345678u);
        EXPECT_EQ(sprite->Release(), 0);
    }
    // The PNG's first pixel: half-transparent blue; the second opaque.
    eSprite* png = eSprite::Create("/texture/gui_button.png");
    ASSERT_NE(png, nullptr);
    // Shows too that the picture was read anew: the loop wrote 12345678 over this pixel, and that
    // went with the sprites it released.
    EXPECT_EQ(png->Pixels()[0], 0x800000C8u);
    EXPECT_EQ(png->Pixels()[1], 0xFF2800C8u);
    // Release returns the references that remain: creation leaves one, this makes two, and the two
    // calls below return 1 and then 0.
    png->AddRef();
    EXPECT_EQ(png->Release(), 1);
    EXPECT_EQ(png->Release(), 0);
}

TEST_F(SpriteTest, MissingOrBrokenPicturesAreRefusedByName) {
    xDebug::eCapture errors;
    EXPECT_EQ(eSprite::Create("/texture/none.png"), nullptr);
    // Three kinds of failure all give null: no such file, a file that is no picture, and a size
    // with a zero side.
    EXPECT_EQ(eSprite::Create("/music/main_theme.ogg"), nullptr);
    EXPECT_EQ(eSprite::Create(0, 4), nullptr);
    ASSERT_GE(errors.Texts().size(), 1u);
    EXPECT_NE(errors.Texts()[0].find("/texture/none.png"), std::string::npos);
}

// A picture the interface asks for again and again (a level's minimap by each of its panels) is
// refused once a run, naming the file where it stands on the disk; another file's refusal is news.
TEST_F(SpriteTest, APictureRefusedForWhatItsFileHoldsIsSaidOnceNamingTheFileOnTheDisk) {
    TestSupport::TempFolder data;
    const std::string button = TestSupport::TempFolder::Read(std::string(std::getenv("TARVANE_SAMPLE_DATA")) + "/texture/gui_button.png");
    // Write returns the path on the disk, which the expected message begins with. The bytes come
    // from a PNG although the name says .dds; both cuts keep its width and height, which stand in
    // bytes 16 to 23, so the message can still give 6 x 4.
    const std::string cut = data.Write("Cut/minimap.dds", button.substr(0, 31));
    const std::string other = data.Write("Other/minimap.dds", button.substr(0, 40));
    ASSERT_TRUE(xIo::xRepository::Mount(data.Path().string(), "/map/"));
    xDebug::eCapture errors;
    // The first three names differ in slashes yet mean one file, and the folder on the disk is
    // spelt "Cut". They count as one refusal, so four failed calls leave two messages.
    for (const char* resource : {"\\map\\cut\\minimap.dds", "/map/cut/minimap.dds", "\\map\\cut\\minimap.dds", "/map/other/minimap.dds"})
        EXPECT_EQ(eSprite::Create(resource), nullptr) << resource;
    EXPECT_EQ(errors.Texts(), (std::vector<std::string>{cut + ": the file ends before the picture of 6 x 4 pixels does",
                                                        other + ": the file ends before the picture of 6 x 4 pixels does"}));
}

TEST_F(SpriteTest, SizedSpriteAndAScissoredDrawAreRecordedInOrder) {
    eSprite* sprite = eSprite::Create(32, 16);
    ASSERT_NE(sprite, nullptr);
    // The last of the 512 pixels: a sized sprite starts out zeroed to its end.
    EXPECT_EQ(sprite->Pixels()[32 * 16 - 1], 0u);
    sprite->SetRegion(4, 2, 40, 12);
    EXPECT_EQ(sprite->Region().right, 32) << "kept inside the picture";

    xRender::dev.SetVertexShader(nullptr);
    xRender::dev.SetRenderState(xRender::RS_ZENABLE, 0);
    xRender::dev.SetRenderState(xRender::RS_FOGENABLE, 0);
    xRender::dev.SetRenderState(xRender::RS_ZFUNC, xRender::CMP_GREATER);
    xRender::dev.SetTexture(0, sprite);
    xRender::dev.SetScissorRect(10, 10, 20, 5);
    xRender::dev.SetScissorTest(true);
    // The region is 28 x 10 after its right edge is cut to 32, so the sprite covers x 0 to 28 and
    // y 8 to 18. The scissor covers x 10 to 30 and y 10 to 15; what they share starts at 10, 10
    // and measures 18 x 5.
    xRender::dev.DrawSprite(*sprite, 0, 8);
    // Entirely outside the scissor rectangle: the draw is still logged, as "clipped", so the log
    // accounts for every call.
    xRender::dev.DrawSprite(*sprite, 100, 100);
    xRender::dev.SetScissorTest(false);
    xRender::dev.SetTexture(0, nullptr);
    xRender::dev.Clear(0, xRender::CLEAR_TARGET | xRender::CLEAR_ZBUFFER, 0, 0.0f, 0);
    EXPECT_EQ(xRender::eDrawLog::Get().Lines(),
              (std::vector<std::string>{"dev SetVertexShader null", "dev SetRenderState 7 0", "dev SetRenderState 28 0",
                                        "dev SetRenderState 23 5", "dev SetTexture 0 <sized>", "dev SetScissorRect 10 10 20 5",
                                        "dev SetScissorTest on", "dev DrawSprite <sized> 10 10 18x5", "dev DrawSprite <sized> clipped",
                                        "dev SetScissorTest off", "dev SetTexture 0 null", "dev Clear 0 3 00000000 0.0 0"}));
    EXPECT_EQ(xRender::dev.RenderState(xRender::RS_ZFUNC), 5u);
    sprite->Release();
}

// What a GUI batching layer does: meshes of quads from the pool, one primitive each for its
// sprite, drawn with a scissor rectangle per primitive.
TEST_F(SpriteTest, MeshesFromThePoolDrawnAsPrimitivesOfALayer) {
    EXPECT_EQ(xRender::AvailableMeshQuads(), xRender::MaxMeshQuads());
    // A request for no quads, or for more than the pool can ever hold, gives null; a caller has to
    // test the result before using the mesh.
    EXPECT_EQ(xRender::AllocateMesh(0), nullptr);
    EXPECT_EQ(xRender::AllocateMesh(xRender::MaxMeshQuads() + 1), nullptr);
    eSprite* sprite = eSprite::Create("/texture/gui_button.png");
    ASSERT_NE(sprite, nullptr);
    xRender::eLayer2d layer;
    // A quad takes four vertices, so the two meshes have 12 and 4, and together they take 4 quads
    // from the pool.
    for (int quads : {3, 1}) {
        std::unique_ptr<xRender::eSpriteMesh> mesh = xRender::AllocateMesh(quads);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->Vertices().size(), static_cast<size_t>(quads) * 4);
        mesh->Vertices()[0] = {1.5f, 2.5f, 0, 0, 0, 1.0f, 0xFF00FF00, 0.25f, 0.5f};
        auto primitive = std::make_unique<xRender::ePrimitive>();
        primitive->Prepare(sprite, "sprite.gui_batching", Matrix44::IDENTITY);
        // The mesh is moved into the primitive and the primitive into the layer, so the quads stay
        // taken after the loop's own pointers are gone.
        primitive->Close(std::move(mesh));
        layer.Insert(std::move(primitive));
    }
    EXPECT_EQ(xRender::AvailableMeshQuads(), xRender::MaxMeshQuads() - 4);
    int scissor = 0;
    for (const auto& primitive : layer.Primitives()) {
        // The width grows by one per primitive, so the log shows which rectangle belongs to which
        // draw and that the primitives come in the order of insertion.
        xRender::dev.SetScissorRect(0, 0, 100 + scissor++, 50);
        xRender::dev.SetScissorTest(true);
        layer.RenderPrepare(*primitive);
        primitive->Execute();
    }
    xRender::dev.SetScissorTest(false);
    EXPECT_EQ(xRender::eDrawLog::Get().Lines(),
              (std::vector<std::string>{"dev SetScissorRect 0 0 100 50", "dev SetScissorTest on",
                                        "dev DrawPrimitive sprite.gui_batching /texture/gui_button.png 3",
                                        "dev SetScissorRect 0 0 101 50", "dev SetScissorTest on",
                                        "dev DrawPrimitive sprite.gui_batching /texture/gui_button.png 1",
                                        "dev SetScissorTest off"}));
    // Destroys the primitives, and their meshes with them, while the sprite they were prepared
    // with is still held; the sprite is released only after that.
    layer.ClearPrimitives();
    EXPECT_EQ(xRender::AvailableMeshQuads(), xRender::MaxMeshQuads()) << "the quads go back with the meshes";
    sprite->Release();
}

}  // namespace
