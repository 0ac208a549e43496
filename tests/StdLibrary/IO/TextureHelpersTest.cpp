// The helpers over the platform's pictures: conversions between pixel formats with their levels,
// a texture converted in place, and pictures saved as files that load back as they were.
#include "StdLibrary/IO/TextureHelpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "StdLibrary/IO/RAWBitmap.h"
#include "support/BoxCapture.h"
#include "support/TempFolder.h"

namespace {

using StdLib::Texture;

// A 64 × 64 picture of 4 × 4 blocks, each of one colour that RGB565 holds exactly, so that every
// format keeps it; `alpha` for every pixel.
xPlatform::eImage Blocks(uint32_t alpha) {
    xPlatform::eImage image;
    image.width = 64;
    image.height = 64;
    const auto five = [](uint32_t v) { return v << 3 | v >> 2; };  // a 5-bit channel widened as RGB565 is
    const auto six = [](uint32_t v) { return v << 2 | v >> 4; };
    for (uint32_t y = 0; y < 64; ++y)
        for (uint32_t x = 0; x < 64; ++x)
            image.pixels.push_back(alpha << 24 | five(x / 4 * 2) << 16 | six(y / 4 * 4) << 8 | five((x / 4 + y / 4) % 32));
    return image;
}

xPlatform::eImage LoadedBack(const std::string& path) {
    StdLib::RAWBitmap bitmap;
    StdLib::Dx9Loader loader;
    xPlatform::eImage image;
    if (bitmap.LoadFromFile(path.c_str(), loader)) StdLib::ToImage(bitmap, image);
    return image;
}

TEST(TextureHelpersTest, APictureSavedInEachFormatLoadsBackEqual) {
    TestSupport::TempFolder folder;
    const xPlatform::eImage opaque = Blocks(0xFF);
    const struct Case {
        StdLib::D3DXIMAGE_FILEFORMAT file;
        StdLib::D3DFORMAT format;
        const char* name;
    } cases[] = {{StdLib::D3DXIFF_DDS, StdLib::D3DFMT_A8R8G8B8, "argb.dds"},
                 {StdLib::D3DXIFF_DDS, StdLib::D3DFMT_X8R8G8B8, "xrgb.dds"},
                 {StdLib::D3DXIFF_DDS, StdLib::D3DFMT_DXT1, "dxt1.dds"},
                 {StdLib::D3DXIFF_TGA, StdLib::D3DFMT_A8R8G8B8, "argb.tga"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string surfacePath = folder / (std::string("surface_") + c.name);
        ASSERT_TRUE(StdLib::SaveSurfaceToFile(surfacePath.c_str(), c.file, 64, 64, c.format, opaque, nullptr));
        EXPECT_EQ(LoadedBack(surfacePath).pixels, opaque.pixels);

        Texture texture;
        ASSERT_TRUE(StdLib::ChangeSurfaceFormat(nullptr, &texture, &opaque, 64, 64, c.format));
        EXPECT_EQ(texture.format, c.format);
        ASSERT_EQ(texture.levels.size(), 1u);
        EXPECT_EQ(texture.levels[0].pixels, opaque.pixels);
        const std::string texturePath = folder / (std::string("texture_") + c.name);
        ASSERT_TRUE(StdLib::SaveTextureToFile(texturePath.c_str(), c.file, 64, 64, c.format, texture, nullptr));
        EXPECT_EQ(LoadedBack(texturePath).pixels, opaque.pixels);
    }
}

TEST(TextureHelpersTest, ConversionsMakeTheirLevelsKeepWhatTheFormatHoldsAndRefuseWhatTheyCannotMake) {
    const xPlatform::eImage seeThrough = Blocks(0x40);
    Texture texture;
    ASSERT_TRUE(StdLib::ChangeSurfaceFormat(nullptr, &texture, &seeThrough, 64, 64, StdLib::D3DFMT_A8R8G8B8));
    EXPECT_EQ(texture.levels[0].pixels, seeThrough.pixels);

    // In place, to an opaque format with three levels, each half the one before.
    ASSERT_TRUE(StdLib::PackerChangeFormat(nullptr, &texture, 64, 64, StdLib::D3DFMT_X8R8G8B8, 3));
    EXPECT_EQ(texture.format, StdLib::D3DFMT_X8R8G8B8);
    ASSERT_EQ(texture.levels.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texture.levels[i].width, 64 >> i);
        EXPECT_EQ(texture.levels[i].height, 64 >> i);
    }
    EXPECT_EQ(texture.levels[0].pixels, Blocks(0xFF).pixels);
    Texture half;
    ASSERT_TRUE(StdLib::ChangeSurfaceFormat(&texture, nullptr, &half, 32, 16, StdLib::D3DFMT_A8R8G8B8, 1));
    EXPECT_EQ(half.levels[0].width, 32);
    EXPECT_EQ(half.levels[0].height, 16);

    // A size below 1, an empty source, an unknown format or a missing texture: false, the result
    // as it was; the missing pointers fail their assertions.
    const Texture kept = half;
    const Texture empty;
    TestSupport::BoxCapture boxes;
    EXPECT_FALSE(StdLib::ChangeSurfaceFormat(&texture, nullptr, &half, 0, 16, StdLib::D3DFMT_A8R8G8B8, 1));
    EXPECT_FALSE(StdLib::ChangeSurfaceFormat(&empty, nullptr, &half, 8, 8, StdLib::D3DFMT_A8R8G8B8, 1));
    EXPECT_FALSE(StdLib::ChangeSurfaceFormat(&texture, nullptr, &half, 8, 8, static_cast<StdLib::D3DFORMAT>(50), 1));
    EXPECT_EQ(half.levels[0].pixels, kept.levels[0].pixels);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(StdLib::ChangeSurfaceFormat(nullptr, nullptr, &half, 8, 8, StdLib::D3DFMT_A8R8G8B8, 1));
    EXPECT_FALSE(StdLib::ChangeSurfaceFormat(nullptr, nullptr, &seeThrough, 8, 8, StdLib::D3DFMT_A8R8G8B8));
    EXPECT_FALSE(StdLib::PackerChangeFormat(nullptr, nullptr, 8, 8, StdLib::D3DFMT_A8R8G8B8, 1));
    Texture nothing;
    EXPECT_FALSE(StdLib::PackerChangeFormat(nullptr, &nothing, 8, 8, StdLib::D3DFMT_A8R8G8B8, 1));
    EXPECT_EQ(boxes.Boxes().size(), 4u);

    // A file format that is not written leaves no file.
    TestSupport::TempFolder folder;
    const std::string path = folder / "picture.png";
    EXPECT_FALSE(StdLib::SaveSurfaceToFile(path.c_str(), StdLib::D3DXIFF_PNG, 64, 64, StdLib::D3DFMT_A8R8G8B8, seeThrough, nullptr));
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
