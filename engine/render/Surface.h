#pragma once
// Surfaces: pixel buffers the game writes and the renderer reads (the render fog maps, the fog
// pattern the game uploads). Headless, a surface is its size, its format record and its pixels
// (0xAARRGGBB, rows from the top). The format is two numbers the game passes ({3, 65} for the fog
// pattern); they are kept and change nothing here.
#include <cstdint>

#include "engine/platform/Image.h"

namespace xRender {

struct eSurfaceFormat {
    int kind = 0;
    int usage = 0;
    bool operator==(const eSurfaceFormat&) const = default;
};

class eSurface {
public:
    eSurface() = default;
    eSurface(int width, int height, eSurfaceFormat format = {}) { Create(width, height, format); }

    // Makes the buffer, every pixel 0; false (and released) for a size that is not above 0 or
    // beyond 8192 on a side.
    bool Create(int width, int height, eSurfaceFormat format = {});
    void Release();
    bool Valid() const { return m_image.width > 0; }

    int Width() const { return m_image.width; }
    int Height() const { return m_image.height; }
    const eSurfaceFormat& Format() const { return m_format; }

    // Pixels outside the surface read 0 and are not written.
    uint32_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, uint32_t colour);
    void Fill(uint32_t colour);
    const xPlatform::eImage& Image() const { return m_image; }
    xPlatform::eImage& Image() { return m_image; }

private:
    xPlatform::eImage m_image;
    eSurfaceFormat m_format;
};

// The filters of surface copies.
constexpr int FILTER_NONE = 1;
constexpr int FILTER_BOX = 5;

// Copies `source` into `target` (both made): equal sizes copy with any filter; a smaller target
// takes the box filter (FILTER_BOX) when the source is a whole multiple of it. False, with the
// target untouched, for anything else.
bool LoadSurfaceFromSurface(eSurface& target, const eSurface& source, int filter);

}  // namespace xRender
