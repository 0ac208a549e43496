// The DDS reader: the five pixel formats decoded to A8R8G8B8 (DXT1 in both colour modes), sizes
// that are not a multiple of four, and files refused without reading past their end.
#include "engine/platform/DdsReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// An unset variable gives a path that starts at /textures, and a file that does not open gives no
// bytes. Neither fails here, so a test that needs the samples checks the variable first.
Bytes ReadSample(const std::string& name) {
    const char* root = std::getenv("TARVANE_SAMPLE_DATA");
    std::ifstream in(std::string(root ? root : "") + "/textures/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Put(Bytes& b, size_t offset, uint32_t v) {
    // Lowest byte first, as DDS stores its numbers: 124 put at offset 4 becomes 7C 00 00 00.
    for (int i = 0; i < 4; ++i) b[offset + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// A header of a first level of w x h in a compressed format, followed by `data` bytes of 0x55.
Bytes Compressed(uint32_t w, uint32_t h, const char* fourcc, size_t data) {
    // With data of 0x55 both colours of a DXT1 block are 0x5555 and each pixel has code 1, so a
    // block decodes to one opaque colour. The first 128 bytes, magic and header, are then zeroed
    // so that fields not set below are 0.
    Bytes b(128 + data, 0x55);
    std::fill(b.begin(), b.begin() + 128, 0);
    b[0] = 'D', b[1] = 'D', b[2] = 'S', b[3] = ' ';
    Put(b, 4, 124);
    // A DDS header holds the height before the width.
    Put(b, 12, h);
    Put(b, 16, w);
    Put(b, 76, 32);
    // This flag says that the format is named by the four letters at offset 84.
    Put(b, 80, 0x4);
    for (int i = 0; i < 4; ++i) b[84 + static_cast<size_t>(i)] = static_cast<uint8_t>(fourcc[i]);
    return b;
}

TEST(DdsReaderTest, TheFivePixelFormatsDecodeToTheExpectedPixels) {
    ASSERT_NE(std::getenv("TARVANE_SAMPLE_DATA"), nullptr);
    // DXT blocks of two colours, red 0xF800 and blue 0x001F, pixels using codes 0, 1, 2, 3 along
    // each row; DXT3 gives the columns alpha 0x00, 0x55, 0xAA, 0xFF; DXT5 alpha 255, 0, 218, 182
    // (codes 0..3 of the 255..0 ramp).
    const std::vector<uint32_t> fourColours = {0xFFFF0000, 0xFF0000FF, 0xFFAA0055, 0xFF5500AA};
    // In four-colour mode code 2 is two thirds of the first colour and one third of the second:
    // red 170 and blue 85 give AA0055. The dxt1_alpha.dds row starts with blue, the smaller RGB565
    // value, and that order selects the other DXT1 mode: code 2 is the even mix 7F007F and code 3
    // is transparent black.
    struct {
        const char* file;
        xPlatform::eDdsFormat format;
        int width;
        std::vector<uint32_t> firstRow;
    } cases[] = {
        {"argb.dds", xPlatform::eDdsFormat::A8R8G8B8, 2, {0x80FF0000, 0xFF00FF00}},
        {"xrgb.dds", xPlatform::eDdsFormat::X8R8G8B8, 2, {0xFFFF0000, 0xFF00FF00}},
        {"dxt1.dds", xPlatform::eDdsFormat::DXT1, 4, fourColours},
        {"dxt1_alpha.dds", xPlatform::eDdsFormat::DXT1, 4, {0xFF0000FF, 0xFFFF0000, 0xFF7F007F, 0x00000000}},
        {"dxt3.dds", xPlatform::eDdsFormat::DXT3, 4, {0x00FF0000, 0x550000FF, 0xAAAA0055, 0xFF5500AA}},
        {"dxt5.dds", xPlatform::eDdsFormat::DXT5, 4, {0xFFFF0000, 0x000000FF, 0xDAAA0055, 0xB65500AA}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Bytes bytes = ReadSample(c.file);
        xPlatform::eDdsInfo info;
        std::string error;
        ASSERT_TRUE(xPlatform::ReadDdsInfo(bytes, c.file, info, error)) << error;
        EXPECT_EQ(info.format, c.format);
        xPlatform::eImage image;
        ASSERT_TRUE(xPlatform::ReadDds(bytes, c.file, image, error)) << error;
        ASSERT_EQ(image.width, c.width);
        // The samples are square, so the width serves as the expected height too.
        ASSERT_EQ(image.height, c.width);
        for (int x = 0; x < c.width; ++x) {
            EXPECT_EQ(image.At(x, 0), c.firstRow[static_cast<size_t>(x)]) << "pixel " << x;
            // The four-wide samples repeat their first row in the last one. For a two-wide sample
            // the expected value is the pixel itself, so this line asks nothing of it.
            EXPECT_EQ(image.At(x, c.width - 1), c.width == 4 ? c.firstRow[static_cast<size_t>(x)] : image.At(x, c.width - 1));
        }
    }
    xPlatform::eImage argb;
    std::string error;
    ASSERT_TRUE(xPlatform::ReadDds(ReadSample("argb.dds"), "argb.dds", argb, error));
    // The second row of argb.dds has other pixels than its first. The last one has alpha 0 and
    // must still keep its white colour.
    EXPECT_EQ(argb.At(0, 1), 0x400000FFu);
    EXPECT_EQ(argb.At(1, 1), 0x00FFFFFFu);
}

// Blocks are counted by rounding up: 5 pixels take 2 across and 3 take 1 down, so 2 blocks of 8
// bytes make the 16 bytes of data. The image must hold 5 x 3 = 15 pixels, not the 32 the blocks
// cover. Pixel (4, 2) comes from the second block.
TEST(DdsReaderTest, SizesOfAnyWidthUseTheBlocksAroundThem) {
    // 5 x 3 takes two blocks side by side; their first colour (0x5555) fills what is shown.
    const Bytes bytes = Compressed(5, 3, "DXT1", 16);
    xPlatform::eImage image;
    std::string error;
    ASSERT_TRUE(xPlatform::ReadDds(bytes, "odd.dds", image, error)) << error;
    EXPECT_EQ(image.width, 5);
    EXPECT_EQ(image.height, 3);
    EXPECT_EQ(image.pixels.size(), 15u);
    EXPECT_EQ(image.At(4, 2), image.At(0, 0));
}

// Makes a header's pixel format 32-bit RGB with an alpha mask.
void Rgb32(Bytes& b, uint32_t alphaMask) {
    // Replaces the compressed-format flag set by Compressed. The letters DXT1 stay at offset 84,
    // but the reader must now go by the bit count and masks: a 4 x 4 image then needs 64 bytes,
    // not 8.
    Put(b, 80, 0x41);
    Put(b, 88, 32);
    Put(b, 92, 0x00FF0000);
    Put(b, 96, 0x0000FF00);
    Put(b, 100, 0x000000FF);
    Put(b, 104, alphaMask);
}

TEST(DdsReaderTest, BadFilesAreRefusedNamingTheFile) {
    // Starts from a 4 x 4 DXT1 file whose 8 bytes are just the one block it needs, so the field
    // that `change` alters is what makes the file bad. A null `change` leaves it whole.
    const auto header = [](void (*change)(Bytes&), size_t data = 8) {
        Bytes b = Compressed(4, 4, "DXT1", data);
        if (change) change(b);
        return b;
    };
    const Bytes whole = header(nullptr);
    // Each `error` is a part of the message, not all of it. The cut files follow from the block
    // sizes: 8 x 8 in DXT1 is 4 blocks of 8 bytes, one more than the 31 given, and 4 x 8 in DXT5
    // is 2 blocks of 16, of which one is there.
    struct {
        const char* what;
        Bytes bytes;
        const char* error;
    } cases[] = {
        {"empty", {}, "save.dds: not a DDS file: shorter than its header"},
        {"cut header", Bytes(whole.begin(), whole.begin() + 100), "shorter than its header"},
        {"no magic", header([](Bytes& b) { b[0] = 'X'; }), "no \"DDS \" magic"},
        {"header size", header([](Bytes& b) { Put(b, 4, 100); }), "bad DDS header size 100"},
        {"format size", header([](Bytes& b) { Put(b, 76, 24); }), "bad DDS pixel format size 24"},
        {"no width", header([](Bytes& b) { Put(b, 16, 0); }), "image size 0 x 4 out of range"},
        {"huge", header([](Bytes& b) { Put(b, 12, 0x10000000); }), "out of range"},
        {"other compression", Compressed(4, 4, "DX10", 64), "unsupported DDS compression"},
        {"DXT1 cut", Compressed(8, 8, "DXT1", 31), "truncated DDS file: 31 bytes of image data, 32 needed"},
        {"DXT5 cut", Compressed(4, 8, "DXT5", 16), "16 bytes of image data, 32 needed"},
        {"16-bit pixels", header([](Bytes& b) {
             // The 8 bytes of data would be too few for 16 pixels of 16 bits as well, so the
             // format has to be refused before the length is checked.
             Put(b, 80, 0x40);
             Put(b, 88, 16);
         }),
         "unsupported DDS pixel format"},
        {"odd alpha mask", header([](Bytes& b) { Rgb32(b, 0x0000000F); }), "unsupported DDS alpha mask"},
        {"ARGB cut", header([](Bytes& b) { Rgb32(b, 0xFF000000); }, 63), "63 bytes of image data, 64 needed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        xPlatform::eImage image;
        // A width that no case has, so that a reader which touched the image before refusing the
        // file would show.
        image.width = 9;
        std::string error;
        EXPECT_FALSE(xPlatform::ReadDds(c.bytes, "save.dds", image, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // Searching backwards from position 0 can match only at the start, so the file name must
        // open the message.
        EXPECT_EQ(error.rfind("save.dds: ", 0), 0u) << error;
        EXPECT_EQ(image.width, 9) << "the image is left as it was";
    }
}

}  // namespace
