/*
 * Checks how the rectangles of a texture are read from TUV text, computed from pixel rectangles,
 * looked up by index and shared between textures. The parameterized part feeds text straight to
 * PlainResource::ReadTUVText and needs no files. The later tests go through PlainResourcesManager
 * and TextureResourceManager, with the layered provider supplying broken or absent documents, and
 * watch the pointers those managers hand out as well as the log lines and assertion boxes.
 */
#include "GUI/SystemLevel/ResourceSystem/PlainResource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "GUI/SystemLevel/GuiTestSupport.h"
#include "GUI/SystemLevel/ResourceFixture.h"
#include "GUI/SystemLevel/ResourceSystem/PlainResourcesManager.h"
#include "GUI/SystemLevel/ResourceSystem/TextureResourceManager.h"
#include "txml/TXMLException.h"

namespace {

using GUI::PlainResource;
using GUI::RectCorners;
using GUI::TextureResourceManager;
using testing::HasSubstr;

struct TuvCase {
    // Printed with each failed check, since the generated test names carry just the case number.
    const char* what;
    std::string text;
    bool loads;
    size_t entries;        // the table's length afterwards (checked when loaded)
    RectCorners last;      // the last entry (checked when loaded)
    const char* errorLog;  // a part of the error-log line, or ""
};

class TuvText : public testing::TestWithParam<TuvCase> {};

// Also bounds the table by the text's length, for refused texts too. The shortest entry, "0 0 1 1"
// and its line end, takes 8 characters; the extra 1 allows for a last line without a line end.
TEST_P(TuvText, ReadsOrRefuses) {
    const TuvCase& c = GetParam();
    GuiTest::LogLines errors(1);
    PlainResource resource;
    // Begins with one old entry, so that a reader that appended instead of replacing would end
    // with 2 entries in the first case, where 1 is expected.
    resource.tuvs.resize(1);
    EXPECT_EQ(c.loads, resource.ReadTUVText(c.text, "test.tuv")) << c.what;
    if (c.loads) {
        ASSERT_EQ(c.entries, resource.tuvs.size()) << c.what;
        EXPECT_EQ(c.last, resource.tuvs.back()) << c.what;
    }
    // Never sized past what the text can hold.
    EXPECT_LE(resource.tuvs.size(), c.text.size() / 8 + 1) << c.what;
    // An empty errorLog means that the case makes no claim about the log. A case that loads can
    // still expect a line, as the one with a single missing entry does.
    if (*c.errorLog) {
        EXPECT_TRUE(errors.Contains(c.errorLog)) << c.what;
        EXPECT_TRUE(errors.Contains("TUV file \"test.tuv\"")) << c.what;
    }
}

// Ends in a blank so that a case continues directly with its count, as in kHead + "3\n".
const std::string kHead = "TUVTXT\nTUVCOUNT ";

// One missing entry is forgiven: a count of 3 with two rectangles loads three entries, the last
// being the full texture. Two missing entries are refused, and the message depends on the text's
// length. The padded line leaves room for three entries, so the shortage shows up while reading;
// without the padding the count itself is refused first. A broken entry ends the reading, so the
// good line after it does not count.
INSTANTIATE_TEST_SUITE_P(
    Cases, TuvText,
    testing::Values(
        TuvCase{"pixels on a 256 x 128 base", kHead + "1\nTUVBASE 256 128\n0 0 31 15\n", true, 1,
                RectCorners::Box(0.5f / 256, 0.5f / 128, 31.5f / 256, 15.5f / 128), ""},
        TuvCase{"a 0 x 0 base keeps the numbers", kHead + "1\nTUVBASE 0 0\n0.25 0.5 0.75 1 the rest of the line\n",
                true, 1, RectCorners::Box(0.25f, 0.5f, 0.75f, 1.0f), ""},
        TuvCase{"the rest of a line is skipped", kHead + "2\nTUVBASE 0 0\n0 0 1 1 9 9 9 9\n0.5 0.5 1 1\n", true, 2,
                RectCorners::Box(0.5f, 0.5f, 1.0f, 1.0f), ""},
        TuvCase{"one entry short: the last covers the whole texture",
                kHead + "3\nTUVBASE 0 0\n0 0 0.5 0.5\n0 0 0.25 0.25\n", true, 3, RectCorners::FullTexture(),
                "the last of 3 entries is missing"},
        TuvCase{"two entries short", kHead + "3\nTUVBASE 0 0\n0 0 0.5 0.5 the first rectangle, and no other\n", false,
                0, {}, "TUVCOUNT 3 but 1 entries"},
        TuvCase{"two entries short, too short to hold them", kHead + "3\nTUVBASE 0 0\n0 0 0.5 0.5\n", false, 0, {},
                "TUVCOUNT 3 is more than its"},
        TuvCase{"an entry that is not numbers ends the entries", kHead + "3\nTUVBASE 0 0\n0 0 1 1\nx 0 1 1\n0 0 1 1\n",
                false, 0, {}, "entry 1 is not four numbers"},
        TuvCase{"a count of 0", kHead + "0\nTUVBASE 0 0\n", false, 0, {}, "TUVCOUNT is 0"},
        TuvCase{"a count that is no number", kHead + "-3\nTUVBASE 0 0\n0 0 1 1\n", false, 0, {}, "a count expected"},
        TuvCase{"no magic", "TUVTEXT\nTUVCOUNT 1\nTUVBASE 0 0\n0 0 1 1\n", false, 0, {}, "does not begin with TUVTXT"},
        TuvCase{"no base", kHead + "1\n0 0 1 1\n", false, 0, {}, "TUVBASE and two numbers expected"},
        // 60 bytes cannot hold four thousand million entries: refused before the table is sized.
        TuvCase{"a count the bytes cannot hold", kHead + "4000000000\nTUVBASE 256 128\n0 0 31 15\n0 0 1 1", false, 0,
                {}, "TUVCOUNT 4000000000 is more than its 60 bytes can hold"}),
    [](const testing::TestParamInfo<TuvCase>& info) { return "case" + std::to_string(info.index); });

TEST(PlainResources, PixelRectanglesFillTheTable) {
    PlainResource resource;
    // Corners are pixel positions and get half a pixel added before the division: the second
    // rectangle's left edge is (16 + 0.5) / 64 and its right edge (47 + 0.5) / 64.
    resource.FillFromRects({64, 32}, {{0, 0, 15, 15}, {16, 0, 47, 31}});
    ASSERT_EQ(2, resource.GetTUVCount());
    EXPECT_EQ(RectCorners::Box(16.5f / 64, 0.5f / 32, 47.5f / 64, 31.5f / 32), resource.tuvs[1]);
    // The half pixels cancel out: 47.5 - 16.5 = 31, the difference of the corners and not the
    // count of 32 pixels they touch.
    EXPECT_FLOAT_EQ(31.0f, resource.GetPixelSize(resource.tuvs[1]).width);
    // Out of range: the whole texture, the texture's whole size.
    EXPECT_EQ(RectCorners::FullTexture(), resource.GetTUV(2));
    // A negative index is caught as well as one past the end, so callers may pass an unchecked
    // index.
    EXPECT_EQ(RectCorners::FullTexture(), resource.GetTUV(-1));
    EXPECT_FLOAT_EQ(32.0f, resource.GetPixelSize(resource.GetTUV(7)).height);
}

// Does not call LoadSample, so each test here starts without the sample's documents and loads what
// it needs.
class PlainResourceFiles : public GuiTest::ResourceTest {};

TEST_F(PlainResourceFiles, AFileMissingUnderTheRootPathIsFoundUnderTheLocalizedPath) {
    GUI::PlainResourcesManager& manager = *GUI::GetPlainResourcesManager();
    PlainResource* localized = manager.GetResource("LOCALIZED.TUV");
    ASSERT_NE(nullptr, localized);
    EXPECT_FLOAT_EQ(64.0f, localized->width);
    EXPECT_FLOAT_EQ(48.0f, localized->GetPixelSize(localized->GetTUV(0)).width);
    // Present already: LoadResource answers null, GetResource the one loaded.
    EXPECT_EQ(nullptr, manager.LoadResource("LOCALIZED.TUV"));
    // A null from LoadResource therefore does not prove a failure; code that just wants the
    // resource should call GetResource.
    EXPECT_EQ(localized, manager.GetResource("LOCALIZED.TUV"));
    // Missing the file under the first path is part of the normal search and must not raise a box.
    EXPECT_EQ(0, boxes.Count(xPlatform::eBoxKind::Assertion));
}

TEST_F(PlainResourceFiles, ATuvFileThatCannotBeLoadedFailsTheCheckNamingIt) {
    // Three entries are promised and one is given, which is more than the single missing entry the
    // reader forgives.
    provider.Put(Root("BROKEN.TUV"), "TUVTXT\nTUVCOUNT 3\nTUVBASE 8 8\n0 0 1 1\n");
    // One file is absent and the other is present but unreadable; both must end in the same null,
    // log line and box.
    for (const char* name : {"MISSING.TUV", "BROKEN.TUV"}) {
        EXPECT_EQ(nullptr, GUI::GetPlainResourcesManager()->GetResource(name));
        EXPECT_TRUE(errors.Contains(std::string("Cannot load resource from  ") + name));
        ASSERT_FALSE(boxes.All().empty());
        // The newest box is read because the boxes of earlier passes stay in the list.
        EXPECT_THAT(boxes.All().back().text,
                    HasSubstr(std::string("Cannot load resource from file \"") + name + "\"\r\nSee log for details"));
    }
    // One box for each of the two names: a failed load is reported once, not once per path tried.
    EXPECT_EQ(2, boxes.Count(xPlatform::eBoxKind::Assertion));
}

TEST_F(PlainResourceFiles, TexturesNamingOneTuvFileInAnyCaseShareItsRectangles) {
    ASSERT_TRUE(TextureResourceManager::Instance().LoadResourceXML(Root("textures.xml"), &provider));
    const GUI::TextureResource* buttons = TextureResourceManager::Instance().Find("BUTTONS");
    const GUI::TextureResource* pressed = TextureResourceManager::Instance().Find("BUTTONS_PRESSED");
    ASSERT_NE(nullptr, buttons);
    ASSERT_NE(nullptr, pressed);
    EXPECT_EQ("TEXTURES/BUTTONS.DDS", buttons->textureFile);
    ASSERT_NE(nullptr, buttons->plainResource);
    // Equal pointers, not just equal contents: changing the rectangles through one texture changes
    // them for the other.
    EXPECT_EQ(buttons->plainResource, pressed->plainResource);
    // Find compares the name exactly as given and does no upper-casing, so callers have to pass
    // the upper-cased name.
    EXPECT_EQ(nullptr, TextureResourceManager::Instance().Find("Buttons"));
}

TEST_F(PlainResourceFiles, TexturesDocumentsThatFail) {
    TextureResourceManager& manager = TextureResourceManager::Instance();
    EXPECT_FALSE(manager.LoadResourceXML(Root("no_such.xml"), &provider));
    EXPECT_TRUE(errors.Contains("Cannot load xml-file:  " + Root("no_such.xml")));

    provider.Put(Root("empty.xml"), "<Textures/>");
    // A document that parses but holds no texture counts as a failure, with its own log line to
    // tell it from an absent file.
    EXPECT_FALSE(manager.LoadResourceXML(Root("empty.xml"), &provider));
    EXPECT_TRUE(errors.Contains("Empty xml-file:  " + Root("empty.xml")));

    provider.Put(Root("no_tuv.xml"), "<Textures><Texture name=\"A\" tex_file=\"a.dds\"/></Textures>");
    // The exception is caught by hand because its text has to name the missing attribute, which a
    // plain check of the type would not show.
    try {
        manager.LoadResourceXML(Root("no_tuv.xml"), &provider);
        FAIL() << "nothing thrown";
    } catch (const TXML::EValueNotFound& error) {
        EXPECT_THAT(error.what(), HasSubstr("tuv_file"));
    }
}

TEST_F(PlainResourceFiles, ATextureMadeAgainFromDataKeepsItsRecordsInPlace) {
    TextureResourceManager& manager = TextureResourceManager::Instance();
    GUI::TextureResource* first = manager.AddFromData("GLYPHS", {16, 16}, {{0, 0, 7, 7}});
    ASSERT_NE(nullptr, first);
    GUI::PlainResource* plain = first->plainResource;
    // With no picture file behind it, a texture made from data uses its own name as the file name.
    EXPECT_EQ("GLYPHS", first->textureFile);

    // Whatever pointed at the first records sees the new rectangles.
    GUI::TextureResource* second = manager.AddFromData("GLYPHS", {32, 32}, {{0, 0, 15, 15}, {16, 16, 31, 31}});
    EXPECT_EQ(first, second);
    EXPECT_EQ(plain, second->plainResource);
    // Read through the pointer taken before the second call: the record was refilled from one
    // rectangle to two, not replaced by a new one.
    EXPECT_EQ(2, plain->GetTUVCount());

    manager.Remove("GLYPHS");
    EXPECT_EQ(nullptr, manager.Find("GLYPHS"));
    // Removing a name that is already gone has to be accepted quietly.
    manager.Remove("GLYPHS");
}

}  // namespace
