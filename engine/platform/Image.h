#pragma once
// A picture in memory: width × height pixels, row by row from the top, each 0xAARRGGBB (the
// A8R8G8B8 layout every decoder of the platform layer produces).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace xPlatform {

struct eImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

}  // namespace xPlatform
