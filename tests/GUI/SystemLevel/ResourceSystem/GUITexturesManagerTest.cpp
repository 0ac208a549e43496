/*
 * Checks how a texture name becomes a drawable object and what that object sends to the renderer.
 * Each test starts from the loaded sample, asks GUITexturesManager for a name, and compares the
 * draws, quads and lookups kept by the recording render interface with worked-out numbers.
 * Documents with special or faulty content are put into the layered provider under the root path
 * and loaded through the TextureUnitsManager. Failures are followed through return values,
 * exceptions, error-log lines and assertion boxes.
 */
#include "GUI/SystemLevel/ResourceSystem/GUITexturesManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "GUI/SystemLevel/ResourceFixture.h"
#include "GUI/SystemLevel/ResourceSystem/GUIDirectlyLoadedTexture.h"
#include "GUI/SystemLevel/ResourceSystem/TextureFlags.h"
#include "GUI/SystemLevel/ResourceSystem/TextureUnitsManager.h"
#include "GUI/SystemLevel/ResourceSystem/TexturesSetManager.h"
#include "txml/TXMLException.h"

namespace {

using GUI::GUITexturesManager;
using GUI::RectCorners;
using TestSupport::RecordedDraw;
using testing::HasSubstr;

class TextureRegistry : public GuiTest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // A fatal failure inside SetUp makes gtest skip the test body, so no test goes on with a
        // half-loaded sample.
        ASSERT_TRUE(LoadSample());
        ASSERT_EQ(0, boxes.Count(xPlatform::eBoxKind::Assertion));
        // Drops what loading may have recorded, so that a test expecting exactly one draw counts
        // just its own.
        render.Clear();
    }
    // Bound when the fixture object is built, which is before SetUp runs. It relies on Instance()
    // naming the same object before and after the sample is loaded.
    GUITexturesManager& textures = GUITexturesManager::Instance();
};

// The rectangle "0 0 31 15" of the sample's 256 x 128 buttons picture.
const float kLeft = 0.5f / 256, kRight = 31.5f / 256, kTop = 0.5f / 128, kBottom = 15.5f / 128;

TEST_F(TextureRegistry, NamesResolveToASetThenAUnitThenADirectlyLoadedTexture) {
    // An empty name must not fall through to the last step and become a picture with an empty file
    // name.
    EXPECT_EQ(nullptr, textures.GetTexture(""));
    // "frame" is both a set and a unit: the set wins.
    GUI::GUITexture* frame = textures.GetTexture("frame");
    EXPECT_EQ(GUI::TexturesSetManager::Instance().Find("FRAME"), frame);
    EXPECT_NE(nullptr, GUI::TextureUnitsManager::Instance().Find("FRAME"));
    // Written upper-case in no file: found through the upper-cased name.
    GUI::GUITexture* unit = textures.GetTexture("btn_ok");
    ASSERT_NE(nullptr, unit);
    EXPECT_EQ(GUI::TextureUnitsManager::Instance().Find("BTN_OK"), unit);
    EXPECT_EQ("BTN_OK", unit->GetName());

    // Anything else is a picture loaded by its file name: one object under any letter case.
    GUI::GUITexture* direct = textures.GetTexture("Textures/Splash.dds");
    ASSERT_NE(nullptr, direct);
    EXPECT_EQ("TEXTURES/SPLASH.DDS", direct->GetName());
    // Asking for the name makes the object without fetching the picture: the render texture is
    // still null at this point.
    EXPECT_EQ(nullptr, direct->GetRenderTexture());
    EXPECT_EQ(direct, textures.GetTexture("textures/splash.DDS"));

    // The switch stops just the last step of the search. A new file name now gives null, while
    // names of units still resolve.
    textures.SetDirectLoadingAllowed(false);
    EXPECT_EQ(nullptr, textures.GetTexture("Textures/Other.dds"));
    EXPECT_EQ(unit, textures.GetTexture("BTN_OK"));
}

TEST_F(TextureRegistry, AUnitDrawsItsRectangleAsOneQuadMirroredByItsFlags) {
    // The three units share one rectangle, so just the uv corners tell the flags apart. Half a
    // pixel is added to each edge before dividing: the right edge is (31 + 0.5) / 256 and the
    // bottom (15 + 0.5) / 128.
    struct Case {
        const char* unit;
        RectCorners uv;
    } cases[] = {
        {"BTN_OK", RectCorners::Box(kLeft, kTop, kRight, kBottom)},
        // "XY": left and right, top and bottom exchanged: half a turn.
        {"BTN_OK_TURNED", RectCorners::Box(kRight, kBottom, kLeft, kTop)},
        // "AF_TOP" is 4: no mirror bit.
        {"BTN_OK_TOP", RectCorners::Box(kLeft, kTop, kRight, kBottom)},
    };
    for (const Case& c : cases) {
        // Each pass must start with an empty recorder, because the checks below read draws[0] and
        // expect a single draw.
        render.Clear();
        GUI::GUITexture* unit = textures.GetTexture(c.unit);
        ASSERT_NE(nullptr, unit) << c.unit;
        EXPECT_TRUE(unit->Draw({100, 50}, 0xFF102030)) << c.unit;
        ASSERT_EQ(1u, render.draws.size()) << c.unit;
        const RecordedDraw& draw = render.draws[0];
        EXPECT_EQ(RecordedDraw::Kind::Texture, draw.kind);
        EXPECT_EQ("TEXTURES/BUTTONS.DDS", draw.texture) << c.unit;
        EXPECT_EQ(0xFF102030u, draw.colour.Packed());
        EXPECT_TRUE(draw.filtered);
        // The size on screen is the difference of the rectangle's corners, 31 x 15, so drawing at
        // (100, 50) ends at (131, 65).
        EXPECT_EQ(RectCorners::Box(100, 50, 131, 65), draw.quads[0].rect) << c.unit;
        EXPECT_EQ(c.uv, draw.quads[0].uv) << c.unit;
    }
    // The flag text is case-sensitive: lower-case "xy" sets no bit, while "XY" in the sample turns
    // the picture.
    EXPECT_EQ(4, GUI::ParseTextureFlags("AF_TOP"));
    EXPECT_EQ(0, GUI::ParseTextureFlags("xy"));
}

TEST_F(TextureRegistry, OnlyAStretchedUnitTakesTheSizeItIsGiven) {
    GUI::GUITexture* fixed = textures.GetTexture("BTN_OK");
    fixed->SetSize({200, 100});
    // The call is ignored without any error; the size stays 31 - 0 by 15 - 0.
    EXPECT_EQ((GUI::Size{31, 15}), fixed->GetSize());

    GUI::GUITexture* stretched = textures.GetTexture("PANEL_BACK");
    // Until it is given a size, a stretched unit reports the size of its own rectangle.
    EXPECT_EQ((GUI::Size{64, 32}), stretched->GetSize());
    stretched->SetSize({200, 100});
    EXPECT_EQ((GUI::Size{200, 100}), stretched->GetSize());
    stretched->Draw({0, 0}, 0xFFFFFFFF);
    ASSERT_EQ(1u, render.draws.size());
    EXPECT_EQ(RectCorners::Box(0, 0, 200, 100), render.draws[0].rect);
    // Filtering comes from the unit's own definition: this one is drawn unfiltered, BTN_OK
    // filtered.
    EXPECT_FALSE(render.draws[0].filtered);
}

TEST_F(TextureRegistry, TheRenderTextureIsAskedForOnce) {
    GUI::GUITexture* unit = textures.GetTexture("BTN_OK");
    unit->Draw({0, 0}, 0xFFFFFFFF);
    unit->Draw({5, 5}, 0xFFFFFFFF);
    // The second Draw uses the render texture kept from the first, although the position has
    // changed.
    EXPECT_EQ(1u, render.lookups.size());
    EXPECT_NE(nullptr, unit->GetRenderTexture());
}

TEST_F(TextureRegistry, ARefusedDrawIsLogged) {
    render.FailDraws(true);
    // The renderer's refusal reaches the caller as false, and the log line is written as well.
    EXPECT_FALSE(textures.GetTexture("BTN_OK")->Draw({0, 0}, 0xFFFFFFFF));
    EXPECT_TRUE(errors.Contains("Cannot draw rect!!!"));
}

TEST_F(TextureRegistry, AUnitDefinedTwiceIsReplacedWithALogLine) {
    provider.Put(Root("twice.xml"),
                 "<Textures>"
                 "<Texture name=\"Twice\" file=\"Buttons\" tuv=\"0\" mirror=\"MF_NONE\" stretch=\"false\" filtering=\"false\"/>"
                 "<Texture name=\"TWICE\" file=\"Buttons\" tuv=\"1\" mirror=\"MF_NONE\" stretch=\"false\" filtering=\"false\"/>"
                 "</Textures>");
    // A duplicate is no reason to fail: the load still answers true. "Twice" and "TWICE" collide
    // because names are upper-cased before they are stored.
    ASSERT_TRUE(GUI::TextureUnitsManager::Instance().LoadUnitsFromXMLFile(Root("twice.xml"), &provider));
    EXPECT_TRUE(errors.Contains("Texture unit defined twice! will be replaced: TWICE in file " + Root("twice.xml")));
    EXPECT_EQ(1u, errors.lines.size());
    // 64 x 32 is the size of rectangle 1, which the second definition names, so the later
    // definition has won.
    EXPECT_EQ((GUI::Size{64, 32}), GUI::TextureUnitsManager::Instance().Find("TWICE")->GetSize());
}

// There are two kinds of failure here. A document that is empty or absent makes the loader answer
// false with a log line for the empty one, while a malformed one leaves by an exception, so a
// caller has to be ready for both.
TEST_F(TextureRegistry, UnitsDocumentsThatFail) {
    GUI::TextureUnitsManager& units = GUI::TextureUnitsManager::Instance();
    provider.Put(Root("empty_units.xml"), "<Textures/>");
    EXPECT_FALSE(units.LoadUnitsFromXMLFile(Root("empty_units.xml"), &provider));
    EXPECT_TRUE(errors.Contains("Cannot load texture units from xml-file:  " + Root("empty_units.xml")));
    EXPECT_FALSE(units.LoadUnitsFromXMLFile(Root("none.xml"), &provider));

    provider.Put(Root("no_mirror.xml"),
                 "<Textures><Texture name=\"A\" file=\"Buttons\" tuv=\"0\" stretch=\"false\" filtering=\"false\"/></Textures>");
    // The mirror attribute has no default: leaving it out throws, even though "MF_NONE" would mean
    // no mirroring.
    EXPECT_THROW(units.LoadUnitsFromXMLFile(Root("no_mirror.xml"), &provider), TXML::EValueNotFound);

    provider.Put(Root("wrong_root.xml"), "<Units><Texture name=\"A\"/></Units>");
    EXPECT_THROW(units.LoadUnitsFromXMLFile(Root("wrong_root.xml"), &provider), GuiTest::FatalErrorThrown);
}

TEST_F(TextureRegistry, AUnitWithoutItsTextureResourceFailsACheckAndDrawsNothing) {
    provider.Put(Root("orphan.xml"),
                 "<Textures><Texture name=\"Orphan\" file=\"Nowhere\" tuv=\"0\" mirror=\"X\" stretch=\"false\" "
                 "filtering=\"false\"/></Textures>");
    // The load succeeds and the unit is registered in spite of the failed check, so it can be
    // found later and its Draw has to cope with having no texture.
    ASSERT_TRUE(GUI::TextureUnitsManager::Instance().LoadUnitsFromXMLFile(Root("orphan.xml"), &provider));
    EXPECT_TRUE(errors.Contains("Texture resource not found:  NOWHERE"));
    ASSERT_EQ(1, boxes.Count(xPlatform::eBoxKind::Assertion));
    EXPECT_THAT(boxes.All()[0].text, HasSubstr("Texture resource not found.\r\nSee log for details"));
    EXPECT_FALSE(textures.GetTexture("ORPHAN")->Draw({0, 0}, 0xFFFFFFFF));
    EXPECT_TRUE(render.draws.empty());
}

TEST_F(TextureRegistry, ADirectlyLoadedTextureDrawsThePictureAtItsOwnSize) {
    // The picture is registered under the upper-cased name, because that is the name a directly
    // loaded texture carries.
    render.AddTexture("TEXTURES/SPLASH.DDS", 640, 480);
    GUI::GUITexture* splash = textures.GetTexture("Textures/Splash.dds");
    EXPECT_EQ((GUI::Size{640, 480}), splash->GetSize());
    EXPECT_TRUE(splash->Draw({10, 20}, 0x80FFFFFF));
    const auto batches = render.Batches();
    ASSERT_EQ(1u, batches.size());
    // Here the whole picture is drawn, with no half-pixel inset: 10 + 640 = 650 and 20 + 480 =
    // 500.
    EXPECT_EQ(RectCorners::Box(10, 20, 650, 500), batches[0].rect);
    EXPECT_FALSE(batches[0].filtered);
    ASSERT_EQ(1u, batches[0].quads.size());
    EXPECT_EQ(RectCorners::FullTexture(), batches[0].quads[0].uv);

    // A name with no picture draws nothing.
    render.AnswerUnknownNames(false);
    render.Clear();
    GUI::GUITexture* missing = textures.GetTexture("Textures/Missing.dds");
    EXPECT_EQ((GUI::Size{0, 0}), missing->GetSize());
    // The answer is true although nothing is drawn, unlike a unit without its texture resource,
    // whose Draw answers false.
    EXPECT_TRUE(missing->Draw({0, 0}, 0xFFFFFFFF));
    EXPECT_TRUE(render.Batches().empty());
}

}  // namespace
