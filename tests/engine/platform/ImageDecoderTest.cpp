#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/ImageDecoder.h"

namespace {

// A 1 x 1 true-colour TGA: the 18-byte header, then one pixel in B, G, R, A order.
std::vector<uint8_t> OnePixelTga() {
    std::vector<uint8_t> bytes(18, 0);
    bytes[2] = 2;
    bytes[12] = 1;
    bytes[14] = 1;
    bytes[16] = 32;
    bytes[17] = 8;
    for (uint8_t c : {0x30, 0x20, 0x10, 0xFF}) bytes.push_back(c);
    return bytes;
}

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

}  // namespace
