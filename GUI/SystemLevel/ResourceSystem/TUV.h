#pragma once
// One rectangle of a texture in texture coordinates: the corners left-top, right-top,
// left-bottom, right-bottom. A default TUV is the whole texture, and every look-up of a
// rectangle that is not there answers it.
#include "GUI/SystemLevel/Interfaces/RenderTypes.h"

namespace GUI {

struct TUV : RectCorners {
    TUV() : RectCorners(RectCorners::FullTexture()) {}
    explicit TUV(const RectCorners& corners) : RectCorners(corners) {}
};

// A rectangle in pixels, as x0 y0 x1 y1.
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

// A rectangle's size in pixels, before any truncation.
struct PixelSize {
    float width = 0.0f;
    float height = 0.0f;
};

}  // namespace GUI
