#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/ImageDecoder.h"

namespace {

// A true-colour TGA of side x side pixels at 32 bits: the 18-byte header, then the pixel bytes given
// (B, G, R, A a pixel), all of them or fewer.
std::vector<uint8_t> Tga(uint8_t side, const std::vector<uint8_t>& pixelBytes) {
    std::vector<uint8_t> bytes(18, 0);
    bytes[2] = 2;
    bytes[12] = side;
    bytes[14] = side;
    bytes[16] = 32;
    bytes[17] = 8;
    bytes.insert(bytes.end(), pixelBytes.begin(), pixelBytes.end());
    return bytes;
}

std::vector<uint8_t> OnePixelTga() { return Tga(1, {0x30, 0x20, 0x10, 0xFF}); }

std::vector<uint8_t> PictureBytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(ImageDecoder, ATgaDecodesAndTheFormatsTheGameShipsNoneOfAreRefusedBeforeTheyAreRead) {
    xPlatform::eImage image;
    std::string error;
    ASSERT_TRUE(xPlatform::DecodeImage(OnePixelTga(), "one.tga", image, error)) << error;
    EXPECT_EQ(1, image.width);
    ASSERT_EQ(1u, image.pixels.size());
    EXPECT_EQ(0xFF102030u, image.pixels[0]);

    const std::pair<const char*, std::string> refused[] = {
        {"a 16-bit grey PNM too short for its size", std::string("P52333\f3333\f33334")},
        {"a PNM with a whole header", std::string("P6\n2 2\n255\n") + std::string(12, '\x7F')},
        {"a GIF", std::string("GIF89a") + std::string(20, '\0')},
        {"a Photoshop picture", std::string("8BPS") + std::string(30, '\0')},
        {"a radiance picture", std::string("#?RADIANCE\n") + std::string(20, '\0')},
    };
    for (const auto& [what, text] : refused) {
        error.clear();
        EXPECT_FALSE(xPlatform::DecodeImage(PictureBytes(text), "bad.pic", image, error)) << what;
        EXPECT_EQ("bad.pic: not a picture of a known format (PNG, JPEG, BMP, TGA or DDS)", error) << what;
    }
}


// A 6 x 4 PNG of 124 bytes whose compressed rows inflate without end (found by the fuzz target; the
// decoder grew its buffer to 2 GiB before it gave up). Kept in tests/fuzz/image_decoder too.
const std::vector<uint8_t> kInflatesWithoutBound = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x04, 0x08, 0x06, 0x00, 0x00, 0x00, 0xAD, 0x04, 0x4E,
    0x43, 0x00, 0x00, 0x00, 0x3B, 0x49, 0x44, 0x41, 0x54, 0x78, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0x07, 0x9C, 0x15, 0xC9, 0x31, 0x01, 0x00, 0x20, 0x0C, 0x03, 0xC1, 0xC8, 0x41, 0x44, 0x45,
    0x20, 0x27, 0x23, 0x52, 0x28, 0xA2, 0x22, 0xE2, 0x0A, 0x9E, 0xE1, 0xA6, 0x93, 0x94, 0xB3, 0x94,
    0xBB, 0x61, 0x34, 0x02, 0xA9, 0x88, 0x22, 0x60, 0x34, 0x52, 0x3F, 0x4C, 0x98, 0x80, 0xD1, 0x88,
    0x7F, 0x0C, 0x31, 0x04, 0x8C, 0x46, 0xF0, 0x00, 0x65, 0xD8, 0x3A, 0x7D, 0x49, 0x44, 0x41, 0x54,
    0x78, 0x9C, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

void AppendBig32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void AppendChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    AppendBig32(out, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    AppendBig32(out, 0);  // the decoder does not check the CRC
}

// A PNG of the given form whose rows are all filter 0 and bytes of `fill`, its zlib stream in stored
// blocks; interlaced (Adam7) when asked, each pass's rows in turn.
std::vector<uint8_t> Png(int width, int height, int depth, int colourType, int channels, bool interlaced, uint8_t fill) {
    std::vector<uint8_t> raw;
    const auto rows = [&](int w, int h) {
        if (w <= 0 || h <= 0) return;
        const size_t rowBytes = (static_cast<size_t>(w) * depth * channels + 7) / 8;
        for (int y = 0; y < h; ++y) {
            raw.push_back(0);
            raw.insert(raw.end(), rowBytes, fill);
        }
    };
    if (!interlaced) {
        rows(width, height);
    } else {
        static constexpr int x0[] = {0, 4, 0, 2, 0, 1, 0}, dx[] = {8, 8, 4, 4, 2, 2, 1};
        static constexpr int y0[] = {0, 0, 4, 0, 2, 0, 1}, dy[] = {8, 8, 8, 4, 4, 2, 2};
        for (int p = 0; p < 7; ++p) rows((width - x0[p] + dx[p] - 1) / dx[p], (height - y0[p] + dy[p] - 1) / dy[p]);
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        z.push_back(at + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    }
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    AppendBig32(z, (b << 16) | a);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<uint8_t> header;
    AppendBig32(header, static_cast<uint32_t>(width));
    AppendBig32(header, static_cast<uint32_t>(height));
    for (int v : {depth, colourType, 0, 0, interlaced ? 1 : 0}) header.push_back(static_cast<uint8_t>(v));
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", z);
    AppendChunk(png, "IEND", {});
    return png;
}

TEST(ImageDecoder, APictureIsDecodedWithinTheMemoryItsSizeAllowsAndOneAskingForMoreIsRefusedByName) {
    xPlatform::eImage image;
    std::string error;
    EXPECT_FALSE(xPlatform::DecodeImage(kInflatesWithoutBound, "hostile.png", image, error));
    const std::string said = "hostile.png: decoding the picture of 6 x 4 pixels would take ";
    ASSERT_EQ(said, error.substr(0, said.size())) << error;
    // What stopped it is the picture's budget, near a megabyte: the request past it was refused, not
    // taken.
    unsigned long long asked = 0, allowed = 0;
    ASSERT_EQ(2, std::sscanf(error.c_str() + said.size(), "%llu bytes, more than the %llu its size allows", &asked, &allowed)) << error;
    EXPECT_GT(asked, allowed);
    EXPECT_LT(allowed, 2ull << 20);

    // The forms that take the most memory a pixel still decode: 16 bits a channel, interlaced, and
    // the fewest bytes a pixel against four in the result.
    struct Case {
        const char* what;
        int width, height, depth, colourType, channels;
        bool interlaced;
        uint32_t pixel;
    };
    const Case cases[] = {
        {"16-bit RGBA, interlaced", 300, 200, 16, 6, 4, true, 0x80808080u},
        {"16-bit RGBA", 257, 3, 16, 6, 4, false, 0x80808080u},
        {"8-bit grey, interlaced", 333, 211, 8, 0, 1, true, 0xFF808080u},
        {"1-bit grey", 1, 1, 1, 0, 1, false, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        error.clear();
        ASSERT_TRUE(xPlatform::DecodeImage(Png(c.width, c.height, c.depth, c.colourType, c.channels, c.interlaced, 0x80), "ok.png",
                                           image, error))
            << c.what << ": " << error;
        EXPECT_EQ(c.width, image.width) << c.what;
        EXPECT_EQ(c.height, image.height) << c.what;
        EXPECT_EQ(c.pixel, image.At(c.width - 1, c.height - 1)) << c.what;
    }
}

void AppendLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A 24-bit BMP of the rows given top first (pixels 0xRRGGBB), stored with its height positive
// (the bottom row first) or negative (the top row first).
std::vector<uint8_t> Bmp(const std::vector<std::vector<uint32_t>>& rows, bool fromTheTop, int32_t storedHeight = 0) {
    const int width = static_cast<int>(rows[0].size()), height = static_cast<int>(rows.size());
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4;
    std::vector<uint8_t> bmp = {'B', 'M'};
    AppendLittle(bmp, 54 + rowBytes * height, 4);
    AppendLittle(bmp, 0, 4);
    AppendLittle(bmp, 54, 4);
    AppendLittle(bmp, 40, 4);
    AppendLittle(bmp, static_cast<uint32_t>(width), 4);
    if (!storedHeight) storedHeight = fromTheTop ? -height : height;
    AppendLittle(bmp, static_cast<uint32_t>(storedHeight), 4);
    AppendLittle(bmp, 1, 2);
    AppendLittle(bmp, 24, 2);
    for (int i = 0; i < 6; ++i) AppendLittle(bmp, 0, 4);
    for (int i = 0; i < height; ++i) {
        const std::vector<uint32_t>& row = rows[fromTheTop ? i : height - 1 - i];
        for (uint32_t pixel : row) AppendLittle(bmp, pixel, 3);  // B, G, R
        bmp.insert(bmp.end(), rowBytes - width * 3, 0);
    }
    return bmp;
}

TEST(ImageDecoder, ABmpStoredFromTheTopDecodesAsItsTwinStoredFromTheBottomAndItsSizeIsStillChecked) {
    const std::vector<std::vector<uint32_t>> rows = {{0x102030, 0x405060, 0x708090}, {0xA0B0C0, 0xD0E0F0, 0x010203}};
    xPlatform::eImage bottomUp, topDown;
    std::string error;
    ASSERT_TRUE(xPlatform::DecodeImage(Bmp(rows, false), "up.bmp", bottomUp, error)) << error;
    ASSERT_TRUE(xPlatform::DecodeImage(Bmp(rows, true), "down.bmp", topDown, error)) << error;
    ASSERT_EQ(3, topDown.width);
    ASSERT_EQ(2, topDown.height);
    EXPECT_EQ(bottomUp.pixels, topDown.pixels);
    EXPECT_EQ(0xFF102030u, topDown.At(0, 0));
    EXPECT_EQ(0xFF010203u, topDown.At(2, 1));

    // A height past the largest side is refused whichever way it is stored, the lowest one too,
    // which has no positive twin.
    const std::pair<int32_t, const char*> refused[] = {
        {-(xPlatform::MAX_IMAGE_SIDE + 1), "tall.bmp: picture of 3 x 16385 pixels"},
        {INT32_MIN, "tall.bmp: picture of 3 x -2147483648 pixels"},
    };
    for (const auto& [height, said] : refused) {
        error.clear();
        EXPECT_FALSE(xPlatform::DecodeImage(Bmp(rows, true, height), "tall.bmp", topDown, error)) << height;
        EXPECT_EQ(said, error) << height;
    }
}

// A 2 x 2 TGA holding `pixelBytes` of its 16 pixel bytes.
std::vector<uint8_t> TwoByTwoTga(size_t pixelBytes) {
    std::vector<uint8_t> pixels;
    for (size_t i = 0; i < pixelBytes; ++i) pixels.push_back(static_cast<uint8_t>(0x11 * (i % 15 + 1)));
    return Tga(2, pixels);
}

// stb goes on over a read that came short with what its buffer held before: a picture whose file
// ends before its pixels do is refused, whatever its format, and the same bytes decode the same.
// Only a BMP's last row may lack its padding, which holds no pixel. (TGAs of 4 and of 0 pixel bytes
// are in tests/fuzz/image_decoder.)
TEST(ImageDecoder, APictureWhoseFileEndsBeforeItsPixelsDoIsRefusedByName) {
    xPlatform::eImage image;
    std::string error;
    ASSERT_TRUE(xPlatform::DecodeImage(TwoByTwoTga(16), "whole.tga", image, error)) << error;
    const std::vector<uint32_t> whole = image.pixels;
    ASSERT_TRUE(xPlatform::DecodeImage(TwoByTwoTga(16), "whole.tga", image, error)) << error;
    EXPECT_EQ(whole, image.pixels);

    const std::vector<std::vector<uint32_t>> rows = {{0x102030, 0x405060, 0x708090}, {0xA0B0C0, 0xD0E0F0, 0x010203}};
    std::vector<uint8_t> unpadded = Bmp(rows, false);
    unpadded.resize(unpadded.size() - 3);
    ASSERT_TRUE(xPlatform::DecodeImage(unpadded, "unpadded.bmp", image, error)) << error;
    EXPECT_EQ(0xFF010203u, image.At(2, 1));

    std::vector<uint8_t> cutBmp = Bmp(rows, false);
    cutBmp.resize(cutBmp.size() - 4);
    const std::pair<std::vector<uint8_t>, const char*> cut[] = {
        {TwoByTwoTga(4), "cut.tga: the file ends before the picture of 2 x 2 pixels does"},
        {TwoByTwoTga(0), "cut.tga: the file ends before the picture of 2 x 2 pixels does"},
        {TwoByTwoTga(15), "cut.tga: the file ends before the picture of 2 x 2 pixels does"},
        {cutBmp, "cut.tga: the file ends before the picture of 3 x 2 pixels does"},
    };
    for (const auto& [bytes, said] : cut) {
        error.clear();
        image = {};
        EXPECT_FALSE(xPlatform::DecodeImage(bytes, "cut.tga", image, error)) << said;
        EXPECT_EQ(said, error);
        EXPECT_TRUE(image.pixels.empty());
    }
}

}  // namespace

namespace {

// A PNG refused for what it holds says why in printable text: cut anywhere past its header - in its
// first chunk's CRC, where the decoder then took the missing bytes for a chunk of type 0 and gave
// an empty reason -, it ends before its picture does; a critical chunk of a type the decoder does
// not know is named with the type's bytes shown escaped, not raw (a line feed, an escape, no UTF-8).
TEST(ImageDecoder, APngCutShortOrWithAnUnknownCriticalChunkIsRefusedWithAPrintableCause) {
    const std::vector<uint8_t> whole = Png(6, 4, 8, 6, 4, false, 0x80);
    const std::size_t header = 8 + 12 + 13;  // the signature and the IHDR chunk
    xPlatform::eImage image;
    std::string error;
    for (const std::size_t size : {header - 4, header - 2, header, header + 3, whole.size() - 12, whole.size() - 13}) {
        SCOPED_TRACE(size);
        error.clear();
        EXPECT_FALSE(xPlatform::DecodeImage({whole.data(), size}, "cut.png", image, error));
        EXPECT_EQ("cut.png: the file ends before the picture of 6 x 4 pixels does", error);
    }
    std::vector<uint8_t> odd(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(header));
    AppendChunk(odd, "\xC3\x0A\x1B\x80", {});
    odd.insert(odd.end(), whole.begin() + static_cast<std::ptrdiff_t>(header), whole.end());
    error.clear();
    EXPECT_FALSE(xPlatform::DecodeImage(odd, "odd.png", image, error));
    EXPECT_EQ("odd.png: \\xC3\\x0A\\x1B\\x80 PNG chunk not known", error);
}

}  // namespace
