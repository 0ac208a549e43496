// The DDS writer: what it writes reads back through the DDS reader - A8R8G8B8 exactly, DXT1 opaque
// and exact for blocks of two colours RGB565 holds - always the same bytes for the same picture,
// and a failed write that leaves the old file.
#include "engine/platform/DdsWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/DdsReader.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace {

using xPlatform::eDdsFormat;
using xPlatform::eImage;

// Pixels are stored row by row from y = 0, x running fastest, width x height of them. `pixel` is a
// plain function pointer, so the lambdas passed in cannot capture anything.
eImage Picture(int width, int height, uint32_t (*pixel)(int x, int y)) {
    eImage image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.pixels.push_back(pixel(x, y));
    return image;
}

// An RGB565 colour as the reader expands it: r and b of 5 bits, g of 6, opaque.
uint32_t Rgb565(uint32_t r, uint32_t g, uint32_t b) {
    // The top bits are repeated in the low ones so that the full range is reached: 31 becomes 248
    // | 7 = 255, and a green of 63 becomes 252 | 3 = 255. Arguments past 31, or 63 for green,
    // would spill into the next channel.
    return 0xFF000000u | ((r << 3) | (r >> 2)) << 16 | ((g << 2) | (g >> 4)) << 8 | ((b << 3) | (b >> 2));
}

// EXPECT is used because ASSERT returns without a value, which a function returning an image
// cannot do. A failed read therefore goes on to the caller's own checks.
eImage Decode(const std::vector<uint8_t>& bytes) {
    eImage image;
    std::string error;
    EXPECT_TRUE(xPlatform::ReadDds(bytes, "written.dds", image, error)) << error;
    return image;
}

TEST(DdsWriterTest, ScreenshotSizedDxt1IsOpaqueAndExactForTwoColourBlocks) {
    // Every 4 x 4 block holds two colours of its own, in a pattern that differs per block.
    const eImage picture = Picture(256, 256, [](int x, int y) {
        // Blocks are numbered along the rows, 64 to a row, from 0 to 4095.
        const uint32_t block = static_cast<uint32_t>((y / 4) * 64 + x / 4);
        // x + y takes every remainder of 3 inside a 4 x 4 block, so both colours occur in each
        // one. In block 0 the sums 0, 3 and 6 give 6 pixels of the second colour and 10 of the
        // first.
        const bool second = ((x + y + static_cast<int>(block)) % 3) == 0;
        // The two colours of a block always differ in green: they would be equal only if 8 x block
        // left 63 when divided by 64, and a multiple of 8 cannot. Block 0 has blue and green.
        return second ? Rgb565(block % 32, (block * 7) % 64, 31 - block % 32) : Rgb565((block * 3) % 32, 63 - block % 64, block % 17);
    });
    TestSupport::TempFolder folder;
    const std::string path = folder / "sshot.dds";
    std::string error;
    ASSERT_TRUE(xPlatform::SaveDds(path, picture, eDdsFormat::DXT1, error)) << error;
    ASSERT_EQ(std::filesystem::file_size(path), 32896u);  // 128 + 64 x 64 blocks of 8 bytes

    const std::string text = TestSupport::TempFolder::Read(path);
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    xPlatform::eDdsInfo info;
    ASSERT_TRUE(xPlatform::ReadDdsInfo(bytes, "sshot.dds", info, error)) << error;
    EXPECT_EQ(info.format, eDdsFormat::DXT1);
    EXPECT_EQ(info.mipLevels, 1);
    const eImage back = Decode(bytes);
    ASSERT_EQ(back.width, 256);
    ASSERT_EQ(back.height, 256);
    // Compares alpha too, so this also shows that no pixel came back transparent.
    EXPECT_EQ(back.pixels, picture.pixels);
}

TEST(DdsWriterTest, Dxt1OfAnyOpaquePictureReadsBackOpaqueAndIsDeterministic) {
    // A smooth picture (no block two colours) with a size that is not a multiple of four.
    const eImage picture = Picture(37, 21, [](int x, int y) {
        // The largest values are 216, 220 and 208, at x = 36 and y = 20, so no channel carries
        // into the one above it.
        return 0xFF000000u | static_cast<uint32_t>(x * 6) << 16 | static_cast<uint32_t>(y * 11) << 8 | static_cast<uint32_t>(x * 3 + y * 5);
    });
    std::vector<uint8_t> first, second;
    std::string error;
    ASSERT_TRUE(xPlatform::EncodeDds(picture, eDdsFormat::DXT1, first, error)) << error;
    ASSERT_TRUE(xPlatform::EncodeDds(picture, eDdsFormat::DXT1, second, error)) << error;
    EXPECT_EQ(first, second);
    // 37 pixels round up to 10 blocks and 21 to 6, at 8 bytes a block: 480 bytes after the header.
    EXPECT_EQ(first.size(), 128u + 10u * 6u * 8u);
    const eImage back = Decode(first);
    ASSERT_EQ(back.pixels.size(), picture.pixels.size());
    for (size_t i = 0; i < back.pixels.size(); ++i) {
        ASSERT_EQ(back.pixels[i] >> 24, 0xFFu) << "pixel " << i;
        // Close to the original in every channel.
        for (int shift : {0, 8, 16}) {
            const int a = static_cast<int>((back.pixels[i] >> shift) & 0xFF);
            const int b = static_cast<int>((picture.pixels[i] >> shift) & 0xFF);
            // Blocks with more than two colours lose some detail, so up to 16 steps of 255 are
            // allowed in each colour channel. Alpha gets no such margin and is checked exactly
            // above.
            EXPECT_LE(std::abs(a - b), 16) << "pixel " << i << " channel " << shift;
        }
    }
}

TEST(DdsWriterTest, A8R8G8B8RoundTripsExactly) {
    // Alpha runs from 0 to 202, so colour has to survive in transparent pixels as well: pixel (0,
    // 0) is 0x00000007.
    const eImage picture = Picture(5, 3, [](int x, int y) {
        return static_cast<uint32_t>(x * 50 + y) << 24 | static_cast<uint32_t>(x * 40) << 16 | static_cast<uint32_t>(y * 90) << 8 | 7u;
    });
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(xPlatform::EncodeDds(picture, eDdsFormat::A8R8G8B8, bytes, error)) << error;
    // Uncompressed rows are neither padded nor rounded up to blocks: 60 bytes of pixels follow the
    // header.
    EXPECT_EQ(bytes.size(), 128u + 5u * 3u * 4u);
    const eImage back = Decode(bytes);
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.pixels, picture.pixels);
}

TEST(DdsWriterTest, RefusesWhatItCannotWrite) {
    eImage empty;
    eImage mismatched = Picture(4, 4, [](int, int) { return 0u; });
    mismatched.pixels.pop_back();
    const eImage fine = Picture(4, 4, [](int, int) { return 0xFF102030u; });
    struct {
        const char* what;
        // A reference, so the images must outlive the table; they are locals declared before it.
        const eImage& image;
        eDdsFormat format;
        const char* error;
    } cases[] = {
        {"no pixels", empty, eDdsFormat::DXT1, "image size 0 x 0 out of range"},
        {"pixels missing", mismatched, eDdsFormat::A8R8G8B8, "the image holds 15 pixels, its size needs 16"},
        {"a format only read", fine, eDdsFormat::DXT5, "only A8R8G8B8 and DXT1 are written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes;
        std::string error;
        EXPECT_FALSE(xPlatform::EncodeDds(c.image, c.format, bytes, error));
        // The whole message is compared. It carries no file name, as EncodeDds is not given one.
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(bytes.empty());
    }
}

TEST(DdsWriterTest, AFailedSaveLeavesTheOldFile) {
    TestSupport::TempFolder folder;
    const std::string path = folder.Write("sshot.dds", "old picture");
    const eImage picture = Picture(256, 256, [](int, int) { return 0xFF214184u; });
    std::string error;
    {
        // A DXT1 file of this picture takes 32896 bytes, well past the limit, so the save must
        // fail while writing. The inner block ends the limit's life before the checks that follow.
        TestSupport::FileSizeLimit limit(4096);
        EXPECT_FALSE(xPlatform::SaveDds(path, picture, eDdsFormat::DXT1, error));
    }
    EXPECT_NE(error.find(path + ": "), std::string::npos) << error;
    EXPECT_EQ(TestSupport::TempFolder::Read(path), "old picture");
    // The name beside the target must not be left behind after a failure.
    EXPECT_FALSE(std::filesystem::exists(path + ".new~"));
    // Fails for another reason: the folder is not there, and saving does not make it.
    EXPECT_FALSE(xPlatform::SaveDds(folder / "missing/sshot.dds", picture, eDdsFormat::DXT1, error));
}

}  // namespace
