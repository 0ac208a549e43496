#pragma once
// Surfaces: pixel buffers the renderer draws into and the game writes (render targets and their
// depth, the render fog maps, the fog pattern the game uploads). Headless, a surface is its size,
// its kind, its format record and its pixels: nothing is drawn, so a surface holds what it was
// cleared to or written with. Colour surfaces hold 0xAARRGGBB pixels (rows from the top); a depth
// surface holds one 32-bit depth word per pixel. The format is two numbers the game passes
// ({3, 65} for the fog pattern); they are kept and change nothing here.
#include <cstdint>

#include "engine/platform/Image.h"

namespace xRender {

enum class eSurfaceKind { Colour, Depth };

struct eSurfaceFormat {
    int kind = 0;
    int usage = 0;
    bool operator==(const eSurfaceFormat&) const = default;
};

class eSurface {
public:
    eSurface() = default;
    eSurface(int width, int height, eSurfaceFormat format = {}) { Create(width, height, format); }
    // A render target's surface: sizes below 1 are taken as 1.
    eSurface(int width, int height, eSurfaceKind kind);

    // Makes the buffer, every pixel 0; false (and released) for a size that is not above 0 or
    // beyond 8192 on a side.
    bool Create(int width, int height, eSurfaceFormat format = {});
    void Release();
    bool Valid() const { return m_image.width > 0; }

    int Width() const { return m_image.width; }
    int Height() const { return m_image.height; }
    eSurfaceKind Kind() const { return m_kind; }
    const eSurfaceFormat& Format() const { return m_format; }

    // Pixels outside the surface read 0 and are not written.
    uint32_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, uint32_t value);
    void Fill(uint32_t value);
    // The pixels as a picture (rows from the top), for conversions and the DDS writer.
    const xPlatform::eImage& Image() const { return m_image; }
    xPlatform::eImage& Image() { return m_image; }

private:
    xPlatform::eImage m_image;
    eSurfaceKind m_kind = eSurfaceKind::Colour;
    eSurfaceFormat m_format;
};

// A rectangle of a target that a context draws into, in pixels.
struct eViewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const eViewport&) const = default;
};

// The filters of surface copies.
constexpr int FILTER_NONE = 1;
constexpr int FILTER_BOX = 5;

// Copies `source` into `target` (both made): equal sizes copy with any filter; a smaller target
// takes the box filter (FILTER_BOX) when the source is a whole multiple of it. False, with the
// target untouched, for anything else.
bool LoadSurfaceFromSurface(eSurface& target, const eSurface& source, int filter);

}  // namespace xRender
