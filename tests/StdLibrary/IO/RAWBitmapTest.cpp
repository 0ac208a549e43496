// Raw bitmaps: filling under masks, reading pixels, resampling, and the TGA and DDS codecs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "StdLibrary/IO/MemoryStreamIn.h"
#include "StdLibrary/IO/MemoryStreamOut.h"
#include "StdLibrary/IO/RAWBitmap.h"
#include "StdLibrary/IO/RAWCodecs.h"
#include "StdLibrary/IO/RenderDXAssert.h"
#include "engine/platform/DdsReader.h"
#include "engine/platform/Image.h"
#include "support/BoxCapture.h"
#include "support/TempFolder.h"

namespace {

using StdLib::RAWBitmap;

// A w × h bitmap whose pixel (x, y) is 0xAARRGGBB with distinct channels.
RAWBitmap Pattern(int w, int h) {
    // Pixel (1, 0) becomes 0x80100001. The channels stay apart while x and y are below 16; from 16
    // on, x * 16 spills into alpha and y * 16 into red.
    RAWBitmap bitmap(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bitmap.Pixels()[y * w + x] = 0x80000000u | (uint32_t(x * 16) << 16) | (uint32_t(y * 16) << 8) | uint32_t(x + y);
    return bitmap;
}

TEST(RAWBitmapTest, FillUnderMasks) {
    struct Case {
        // A set bit takes the new colour and a clear bit keeps the old one: under 0x00FFFFFF,
        // 0x11223344 filled with 0xAABBCCDD gives 0x11BBCCDD. The value visited is what Fill
        // returns, which is 0 for an empty mask.
        uint32_t mask;
        int visited;
        uint32_t after;
    } const cases[] = {
        {0x00000000u, 0, 0x11223344u},  // nothing changes
        {0xFFFFFFFFu, 4, 0xAABBCCDDu},  // the colour everywhere
        {0x00FFFFFFu, 4, 0x11BBCCDDu},  // the colour, alpha kept
        {0xFF000000u, 4, 0xAA223344u},  // the alpha alone
    };
    for (const Case& c : cases) {
        RAWBitmap bitmap(2, 2);
        bitmap.Fill(0x11223344u, 0xFFFFFFFFu);
        EXPECT_EQ(bitmap.Fill(0xAABBCCDDu, c.mask), c.visited) << std::hex << c.mask;
        EXPECT_EQ(bitmap.GetColorSafe(1, 1), c.after) << std::hex << c.mask;
    }
}

TEST(RAWBitmapTest, CycledReadsWrapAndSafeReadsStayInside) {
    RAWBitmap bitmap = Pattern(4, 2);
    EXPECT_EQ(bitmap.GetColorCycled(5, 0), bitmap.GetColorSafe(1, 0));
    // Coordinates wrap as unsigned 32-bit values: -1 becomes 4294967295, whose remainder by 4 is
    // 3, and row 3 of a height of 2 becomes row 1.
    EXPECT_EQ(bitmap.GetColorCycled(-1, 3), bitmap.GetColorSafe((0x100000000ull - 1) % 4, 1));

    TestSupport::BoxCapture boxes;
    EXPECT_EQ(bitmap.GetColorSafe(4, 0), 0u);
    RAWBitmap empty;
    EXPECT_EQ(empty.GetColorCycled(0, 0), 0u);
    // Fatal, because the two lines below index the list.
    ASSERT_GE(boxes.Boxes().size(), 2u);
    EXPECT_NE(boxes.Boxes()[0].text.find("ValidRange(x, y)"), std::string::npos);
    EXPECT_NE(boxes.Boxes()[1].text.find("Cannot get color from empty image"), std::string::npos);
}

TEST(RAWBitmapTest, CreateRefusesWhatCannotBeAllocated) {
    RAWBitmap bitmap(2, 2);
    // 0x8000 squared is 2^30 pixels, and at four bytes each that is 2^32 bytes, one more than 32
    // bits can hold. The refusal also drops the old 2 × 2 pixels.
    EXPECT_FALSE(bitmap.Create(0x8000, 0x8000));
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_FALSE(bitmap.Create(-1, 4));
}

TEST(RAWBitmapTest, ShrinkAveragesBoxesAndEnlargeSamplesBetweenPixels) {
    RAWBitmap bitmap(2, 2);
    bitmap.Pixels()[0] = 0xFF000000u;
    bitmap.Pixels()[1] = 0xFF0000FFu;
    bitmap.Pixels()[2] = 0xFF00FF00u;
    bitmap.Pixels()[3] = 0xFFFF0000u;
    // Shrink works in place, so it gets a copy and the original stays for Enlarge.
    RAWBitmap shrunk = bitmap;
    ASSERT_TRUE(shrunk.Shrink(1, 1));
    // Red, green and blue are each 255 in one pixel of four, and 255 / 4 truncates to 63, or 0x3F.
    // Alpha is 255 in all four and stays 255.
    EXPECT_EQ(shrunk.GetColorSafe(0, 0), 0xFF3F3F3Fu);

    // Going from two columns to three samples the source at 0, 0.5 and 1, so the outer pixels are
    // exact and the middle one is a blend.
    ASSERT_TRUE(bitmap.Enlarge(3, 3));
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(bitmap.GetColorSafe(0, 0), 0xFF000000u) << "corners keep their pixels";
    EXPECT_EQ(bitmap.GetColorSafe(2, 2), 0xFFFF0000u);
    // Half way between black and blue; each weighted channel is truncated, so two halves of an
    // opaque alpha give 254.
    EXPECT_EQ(bitmap.GetColorSafe(1, 0), 0xFE00007Fu);
}

TEST(RAWBitmapTest, EnlargePastTheLimitFailsAndChangesNothing) {
    TestSupport::BoxCapture boxes;
    RAWBitmap bitmap = Pattern(4, 4);
    EXPECT_FALSE(bitmap.Enlarge(8193, 16));
    EXPECT_FALSE(bitmap.Enlarge(16, 9000));
    EXPECT_EQ(bitmap.Width(), 4);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_NE(boxes.Boxes()[0].text.find("width of resized image is too big"), std::string::npos);
    EXPECT_NE(boxes.Boxes()[1].text.find("height of resized image is too big"), std::string::npos);
}

TEST(RAWBitmapTest, TgaWithSwappedRedAndBlueLoadsBackEqual) {
    const RAWBitmap original = Pattern(5, 3);
    StdLib::MemoryStreamOut out;
    ASSERT_TRUE(StdLib::TGASaveRaw(out, original, true));
    const std::vector<uint8_t>& bytes = out.GetBuffer();
    // An 18-byte header and 15 pixels of four bytes make 78 bytes.
    ASSERT_EQ(bytes.size(), 18u + 5 * 3 * 4);
    EXPECT_EQ(bytes[2], 2);
    EXPECT_EQ(bytes[16], 32);
    // 40 is 0x28: eight alpha bits plus the flag for rows stored from the top.
    EXPECT_EQ(bytes[17], 40);
    // The red and blue swap must happen on the way out and not in the caller's pixels.
    EXPECT_EQ(original.GetColorSafe(1, 0), Pattern(5, 3).GetColorSafe(1, 0)) << "the bitmap is not changed";

    StdLib::MemoryStreamIn in(static_cast<int>(bytes.size()), bytes.data());
    RAWBitmap back;
    ASSERT_TRUE(StdLib::TGALoadRaw(in, back));
    ASSERT_EQ(back.Width(), 5);
    ASSERT_EQ(back.Height(), 3);
    EXPECT_EQ(std::vector<uint32_t>(back.Pixels(), back.Pixels() + 15), std::vector<uint32_t>(original.Pixels(), original.Pixels() + 15));
}

TEST(RAWBitmapTest, TgaHeadersThatAreRefused) {
    StdLib::MemoryStreamOut out;
    ASSERT_TRUE(StdLib::TGASaveRaw(out, Pattern(2, 2), false));
    const std::vector<uint8_t> good = out.GetBuffer();
    // Each case spoils one thing in a valid 34-byte file. Offsets 12 to 15 hold width and height,
    // low byte first, so 0xFF at 13 and 15 turns each 2 into 0xFF02, or 65282. The cut at 30
    // leaves 12 of the 16 pixel bytes.
    struct Case {
        const char* what;
        int cutAt;                                // the file is cut here (-1: not cut)
        std::vector<std::pair<int, int>> bytes;   // bytes changed: offset, value
    } const cases[] = {
        {"short header", 10, {}},
        {"an id field", -1, {{0, 4}}},
        {"a colour map", -1, {{1, 1}}},
        {"compressed", -1, {{2, 10}}},
        {"an x origin", -1, {{8, 1}}},
        {"no width", -1, {{12, 0}}},
        {"pixels missing", 18 + 12, {}},
        {"a huge size in a few bytes", -1, {{13, 0xFF}, {15, 0xFF}}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        if (c.cutAt >= 0) bytes.resize(static_cast<size_t>(c.cutAt));
        // Offsets must lie inside the bytes left after a cut; the cases that change bytes are not
        // cut.
        for (const auto& [offset, value] : c.bytes) bytes[static_cast<size_t>(offset)] = static_cast<uint8_t>(value);
        StdLib::MemoryStreamIn in(static_cast<int>(bytes.size()), bytes.data());
        // Starts with a pixel, so being empty afterwards shows that the failed load cleared it.
        RAWBitmap bitmap(1, 1);
        EXPECT_FALSE(StdLib::TGALoadRaw(in, bitmap)) << c.what;
        EXPECT_TRUE(bitmap.Empty()) << c.what;
    }
}

TEST(RAWBitmapTest, FilesThroughTheLoaderAndSaver) {
    TestSupport::TempFolder folder;
    RAWBitmap bitmap = Pattern(8, 4);
    // The mask touches alpha alone and makes the picture opaque while its colours stay.
    bitmap.Fill(0xFF000000u, 0xFF000000u);
    StdLib::Dx9Saver argb(StdLib::D3DXIFF_DDS, StdLib::D3DFMT_A8R8G8B8);
    const std::string path = folder / "picture.dds";
    ASSERT_TRUE(bitmap.SaveToFile(path.c_str(), argb));

    StdLib::Dx9Loader loader;
    RAWBitmap back;
    ASSERT_TRUE(back.LoadFromFile(path.c_str(), loader));
    EXPECT_EQ(std::vector<uint32_t>(back.Pixels(), back.Pixels() + 32), std::vector<uint32_t>(bitmap.Pixels(), bitmap.Pixels() + 32));

    // An empty name empties the bitmap; a file that is no picture is reported and gives false.
    EXPECT_FALSE(back.LoadFromFile("", loader));
    EXPECT_TRUE(back.Empty());
    const std::string junk = folder.Write("junk.dds", "not a picture");
    EXPECT_FALSE(back.LoadFromFile(junk.c_str(), loader));

    // What the saver does not write is refused and leaves an old file as it was.
    StdLib::Dx9Saver png(StdLib::D3DXIFF_PNG, StdLib::D3DFMT_A8R8G8B8);
    EXPECT_FALSE(bitmap.SaveToFile(path.c_str(), png));
    // Loading the earlier picture again shows that the refused save did not replace it.
    EXPECT_TRUE(back.LoadFromFile(path.c_str(), loader));
}

TEST(RAWBitmapTest, ADxt1ScreenshotHasItsSize) {
    RAWBitmap bitmap = Pattern(256, 256);
    bitmap.Fill(0xFF000000u, 0xFF000000u);
    StdLib::MemoryStreamOut out;
    StdLib::Dx9Saver saver(StdLib::D3DXIFF_DDS, StdLib::D3DFMT_DXT1);
    ASSERT_TRUE(saver.Save(out, bitmap));
    // DXT1 packs each 4 × 4 block into 8 bytes: 64 × 64 blocks take 32768 bytes, and the DDS
    // header adds 128.
    EXPECT_EQ(out.GetBuffer().size(), 32896u);
}

TEST(RAWBitmapTest, CopyToBitmapResamples) {
    xPlatform::eImage image;
    image.width = 4;
    image.height = 4;
    image.pixels.assign(16, 0xFF102030u);
    RAWBitmap bitmap;
    // The width halves while the height doubles, so one call has to resample in both directions.
    ASSERT_TRUE(StdLib::CopyToBitmap(bitmap, nullptr, image, 2, 8));
    EXPECT_EQ(bitmap.Width(), 2);
    EXPECT_EQ(bitmap.Height(), 8);
    EXPECT_EQ(bitmap.GetColorSafe(1, 7), 0xFF102030u);
    EXPECT_FALSE(StdLib::CopyToBitmap(bitmap, nullptr, image, 0, 8));
}

TEST(RAWBitmapTest, ResultTexts) {
    EXPECT_EQ(StdLib::DXResultText(StdLib::E_FAIL), "E_FAIL (An undetermined error occurred inside the Direct3D subsystem)");
    EXPECT_EQ(StdLib::DXResultText(StdLib::D3DERR_INVALIDCALL),
              "D3DERR_INVALIDCALL (The method call is invalid. For example, a method's parameter may not be a valid pointer)");
    // A code without a known name is shown in hexadecimal and then in decimal.
    EXPECT_EQ(StdLib::DXResultText(0x12345678), "code=0x12345678 (305419896)");
}

}  // namespace
