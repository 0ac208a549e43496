#pragma once
// A render surface: a picture the renderer draws into, kept as pixels in memory (nothing is drawn,
// so a surface holds what it was cleared to or written with). Colour surfaces hold 0xAARRGGBB
// pixels; a depth surface holds one 32-bit depth word per pixel.
#include <cstdint>

#include "engine/platform/Image.h"

namespace xRender {

enum class eSurfaceKind { Colour, Depth };

class eSurface {
public:
    // width × height pixels of 0; sizes below 1 are taken as 1.
    eSurface(int width, int height, eSurfaceKind kind = eSurfaceKind::Colour);

    int Width() const { return m_image.width; }
    int Height() const { return m_image.height; }
    eSurfaceKind Kind() const { return m_kind; }

    // A pixel; outside the surface 0 is read and nothing is written.
    uint32_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, uint32_t value);
    void Fill(uint32_t value);
    // The pixels as a picture (rows from the top), for conversions and the DDS writer.
    const xPlatform::eImage& Image() const { return m_image; }

private:
    xPlatform::eImage m_image;
    eSurfaceKind m_kind;
};

// A rectangle of a target that a context draws into, in pixels.
struct eViewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const eViewport&) const = default;
};

}  // namespace xRender
