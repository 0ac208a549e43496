/*
 * Tests the path from UTF-8 text to glyph quads: text becomes bytes of the manager's code page,
 * each byte picks a glyph, and the glyph's rectangle gives its width and texture coordinates. The
 * fixture loads the sample resources and looks up one font, while the render double records draws
 * as batches. Fonts, textures and the code page sit in shared managers, so a change to them
 * affects the lookups that follow it. Failures are checked through error lines and recorded
 * message boxes.
 */
#include "GUI/SystemLevel/Fonts/Font.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "GUI/SystemLevel/Fonts/FontsManager.h"
#include "GUI/SystemLevel/ResourceFixture.h"
#include "GUI/SystemLevel/ResourceSystem/PlainResource.h"
#include "GUI/SystemLevel/ResourceSystem/TextureResourceManager.h"
#include "txml/TXMLException.h"

namespace {

using GUI::Font;
using GUI::FontsManager;
using GUI::RectCorners;
using testing::HasSubstr;

class Fonts : public GuiTest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        ASSERT_TRUE(LoadSample());
        // Drops draws recorded during loading, so the batches counted in a test are its own. A
        // failed ASSERT in SetUp makes GoogleTest skip the test body, so font is not null there.
        render.Clear();
        font = FontsManager::Instance().GetFont("test8");
        ASSERT_NE(nullptr, font);
    }

    // A font of the given glyph rectangles (pixels of a 256 x 256 picture).
    Font* MakeFont(const std::string& name, const std::vector<GUI::PixelRect>& glyphs) {
        const GUI::ImageData picture{256, 256, nullptr};
        return FontsManager::Instance().RegisterFont(new Font(name, 3.0f, picture, glyphs), name);
    }

    Font* font = nullptr;
};

TEST_F(Fonts, EachCharacterUsesTheGlyphOfItsByteInTheFontsCodePage) {
    // A glyph index is the byte less 32, while the control bytes listed here fall to glyph 0, the
    // space: 'A' is 65 - 32 = 33 and 0xE0 is 224 - 32 = 192. A character missing from the code
    // page becomes '?', 63 - 32 = 31.
    struct Case {
        const char* text;
        unsigned char byte;
        int glyph;
    } cases[] = {
        {"A", 'A', 33},
        {" ", ' ', 0},
        {"\t", '\t', 0},
        {"\x01", 1, 0},
        {"\xD0\xB0", 0xE0, 192},   // U+0430, Cyrillic a
        {"\xD0\x81", 0xA8, 136},   // U+0401
        {"\xC3\xA9", '?', 31},     // U+00E9 is not in code page 1251
        {"\xE2\x82\xAC", 0x88, 104},  // U+20AC, the euro sign
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(1, static_cast<char>(c.byte)), FontsManager::Instance().ToGlyphBytes(c.text)) << c.text;
        EXPECT_EQ(c.glyph, Font::GlyphIndex(c.byte)) << c.text;
    }
    // Byte 0 is not folded to the space as bytes 1 and 9 are: 0 - 32 wraps within a byte to 224.
    EXPECT_EQ(224, Font::GlyphIndex(0));
    EXPECT_EQ(223, Font::GlyphIndex(255));
    EXPECT_EQ(0xE0, FontsManager::Instance().ToGlyphByte(U'\u0430'));

    // 65001 is UTF-8, where a character can take several bytes; refusing it must leave 1251 in
    // force. Under 1252 the result flips: U+00E9 gains a byte and the Cyrillic letter becomes '?'.
    EXPECT_FALSE(FontsManager::Instance().SetCodePage(65001));
    EXPECT_EQ(1251, FontsManager::Instance().GetCodePage());
    ASSERT_TRUE(FontsManager::Instance().SetCodePage(1252));
    EXPECT_EQ("\xE9?", FontsManager::Instance().ToGlyphBytes("\xC3\xA9\xD0\xB0"));
}

TEST_F(Fonts, WidthsCountCharactersNotBytes) {
    // TEST8: every glyph 8 x 16.
    EXPECT_EQ(16, font->GetHeight());
    EXPECT_EQ(12, font->GetBaseline());
    EXPECT_EQ(8, font->GlyphWidth(U'A'));
    EXPECT_EQ(8, font->WidestCapital());
    EXPECT_EQ(24, font->TextWidth("abc", 3, 0, false));
    // Spacing is counted after each glyph, the last one included: 3 * (8 + 2) = 30.
    EXPECT_EQ(24 + 6, font->TextWidth("abc", 3, 2, false));
    EXPECT_EQ(16, font->TextWidth("abc", 2, 0, false));
    // Two Cyrillic letters are four bytes.
    EXPECT_EQ(16, font->TextWidth("\xD0\xB0\xD0\xB1", 2, 0, false));
    const std::string word = "\xD0\xB0\xD0\xB1\xD0\xB2";
    EXPECT_EQ(16, font->GetRangeWidth(word.data(), word.data() + 4, 0));
    EXPECT_EQ(0, font->TextWidth("abc", 0, 5, false));
}

TEST_F(Fonts, GlyphWidthsComeFromTheirRectangles) {
    // Rectangles are left, top, right, bottom and start at the space glyph, so the widths are 4, 6
    // and 10, and the height is that of the tallest, 12. The asterisk is glyph 42 - 32 = 10, past
    // these three.
    Font* narrow = MakeFont("Narrow", {{0, 0, 4, 10}, {4, 0, 10, 12}, {10, 0, 20, 12}});
    ASSERT_NE(nullptr, narrow);
    EXPECT_EQ(12, narrow->GetHeight());
    EXPECT_EQ(3, narrow->GetBaseline());
    EXPECT_EQ(4, narrow->GlyphWidth(U' '));
    EXPECT_EQ(6, narrow->GlyphWidth(U'!'));
    EXPECT_EQ(10, narrow->GlyphWidth(U'"'));
    // Glyphs past the table are the whole 256-pixel picture.
    EXPECT_EQ(256, narrow->GlyphWidth(U'*'));
    EXPECT_EQ(3 * (1 + 4), narrow->TextWidth("   ", 3, 1, false));
    // Password mode: as many asterisks as characters.
    EXPECT_EQ(5 * (1 + 256), narrow->TextWidth("\xD0\xB0" "bcde", 5, 1, true));
    EXPECT_EQ(narrow, FontsManager::Instance().GetFont("narrow"));
    // Registering under a taken name, in whatever case, gives back the font already there; the
    // null argument does not replace it.
    EXPECT_EQ(narrow, FontsManager::Instance().RegisterFont(nullptr, "NARROW"));
}

TEST_F(Fonts, ALineDrawsAsOneBatchOfGlyphQuads) {
    // The texture size turns pixels into coordinates. With 16 glyphs of 8 x 16 to a row, glyph 33
    // starts at pixel (8, 32); half a pixel is added to each edge before dividing by 128 and 256.
    render.AddTexture("Fonts/test8.dds", 128, 256);
    ASSERT_TRUE(font->Draw({10, 20}, "A b", 0xFFFFFFFF, 1, 4, false));
    const auto batches = render.Batches();
    ASSERT_EQ(1u, batches.size());
    EXPECT_EQ("Fonts/test8.dds", batches[0].texture);
    EXPECT_FALSE(batches[0].filtered);
    ASSERT_EQ(3u, batches[0].quads.size());
    // 'A' 8 wide, then the space at its given width 4, then 'b'; one pixel after each.
    EXPECT_EQ(RectCorners::Box(10, 20, 18, 36), batches[0].quads[0].rect);
    EXPECT_EQ(RectCorners::Box(19, 20, 23, 36), batches[0].quads[1].rect);
    EXPECT_EQ(RectCorners::Box(24, 20, 32, 36), batches[0].quads[2].rect);
    EXPECT_EQ(RectCorners::Box(10, 20, 32, 36), batches[0].rect);
    // Glyph 33 is the second of the third row of 16.
    EXPECT_EQ(RectCorners::Box(8.5f / 128, 32.5f / 256, 16.5f / 128, 48.5f / 256), batches[0].quads[0].uv);

    render.Clear();
    ASSERT_TRUE(font->Draw({0, 0}, "\xD0\xB0\xD0\xB1", 0xFF000000, 0, -1, true));
    const auto masked = render.Batches();
    ASSERT_EQ(1u, masked.size());
    ASSERT_EQ(2u, masked[0].quads.size());
    const GUI::TUV& asterisk = font->GetTUVData()->GetTUV(Font::GlyphIndex('*'));
    EXPECT_EQ(static_cast<const RectCorners&>(asterisk), masked[0].quads[1].uv);

    render.Clear();
    // Empty text counts as drawn: true with no batch, unlike a font without rectangles, which
    // returns false.
    EXPECT_TRUE(font->Draw({0, 0}, "", 0xFFFFFFFF, 0, -1, false));
    EXPECT_TRUE(render.draws.empty());
}

TEST_F(Fonts, AFontWithoutRectanglesDrawsNothingAndSaysSo) {
    GUI::TextureResourceManager::Instance().AddFromData("NO_PLAIN", {8, 8}, {});
    // The entry stays but loses its plain resource. This has to happen before the Font is built,
    // because its constructor does the lookup and logs the error.
    GUI::TextureResourceManager::Instance().Find("NO_PLAIN")->plainResource = nullptr;
    Font bare("no_plain", 0.0f);
    EXPECT_TRUE(errors.Contains("Cannot get plain resource for  NO_PLAIN"));
    EXPECT_EQ(0, boxes.Count(xPlatform::eBoxKind::Assertion));
    EXPECT_FALSE(bare.Draw({0, 0}, "abc", 0xFFFFFFFF, 0, -1, false));
    EXPECT_EQ(nullptr, bare.GetTUVData());
    EXPECT_TRUE(render.draws.empty());
}

TEST_F(Fonts, LookUpsThatFail) {
    EXPECT_EQ(nullptr, FontsManager::Instance().GetFont(""));
    ASSERT_EQ(1, boxes.Count(xPlatform::eBoxKind::Assertion));
    EXPECT_THAT(boxes.All()[0].text, HasSubstr("Font name is empty"));
    EXPECT_THAT(boxes.All()[0].text, HasSubstr("!font_name.empty()"));

    EXPECT_EQ(nullptr, FontsManager::Instance().GetFont("Arial12"));
    EXPECT_TRUE(errors.Contains("Font not found:  Arial12"));
    EXPECT_THAT(boxes.All().back().text, HasSubstr("Font not found.\r\nSee log for details"));

    // No resource has this name, so the constructor raises a box as well as a log line, unlike an
    // entry that only lacks its plain resource. The object still exists, and its Draw returns
    // false.
    Font orphan("nowhere", 1.0f);
    EXPECT_TRUE(errors.Contains("Resource not exists:  NOWHERE"));
    EXPECT_THAT(boxes.All().back().text, HasSubstr("Resource not exists.\r\nSee log for details"));
    EXPECT_FALSE(orphan.Draw({0, 0}, "a", 0xFFFFFFFF, 0, -1, false));
}

TEST_F(Fonts, AFontsDocumentReplacesEveryFont) {
    provider.Put(Root("fonts2.xml"),
                 "<Fonts><Font name=\"Small\" tex_file=\"Fonts/small.dds\" tuv_file=\"test8.tuv\"/></Fonts>");
    ASSERT_TRUE(FontsManager::Instance().LoadFonts(Root("fonts2.xml"), &provider));
    Font* small = FontsManager::Instance().GetFont("SMALL");
    ASSERT_NE(nullptr, small);
    EXPECT_EQ(0, small->GetBaseline());
    // Counted before the TEST8 lookup, as a failed lookup raises a box of its own.
    EXPECT_EQ(0, boxes.Count(xPlatform::eBoxKind::Assertion));
    EXPECT_EQ(nullptr, FontsManager::Instance().GetFont("TEST8"));

    EXPECT_FALSE(FontsManager::Instance().LoadFonts(Root("none.xml"), &provider));
    EXPECT_TRUE(errors.Contains("Failed loaded fonts!"));

    // The first font is complete, so the exception must come from the second, which has no name.
    provider.Put(Root("nameless.xml"), "<Fonts><Font tex_file=\"a.dds\" name=\"A\" tuv_file=\"test8.tuv\"/>"
                                       "<Font tex_file=\"b.dds\" tuv_file=\"test8.tuv\"/></Fonts>");
    EXPECT_THROW(FontsManager::Instance().LoadFonts(Root("nameless.xml"), &provider), TXML::EValueNotFound);
}

TEST(BreakCharacters, AreTabLineFeedAndCarriageReturn) {
    // Running past 255 catches a character cut down to one byte: 266 would turn into 10, a line
    // feed.
    for (char32_t c = 0; c < 300; ++c) EXPECT_EQ(c == 9 || c == 10 || c == 13, GUI::IsBreakCharacter(c)) << static_cast<unsigned>(c);
}

}  // namespace
