#pragma once
// The values the render interface is called with.
//
// Two corner orders meet here: RectCorners lists top-left, top-right, bottom-left, bottom-right;
// a Quad's vertices run top-left, top-right, bottom-right, bottom-left (round the rectangle).
#include <cstdint>

namespace GUI {

// A colour as four bytes; back ends that need one number pack it as 0xAARRGGBB.
struct Color {
    uint8_t alpha = 0;
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    static Color FromPacked(uint32_t argb) {
        return Color{static_cast<uint8_t>(argb >> 24), static_cast<uint8_t>(argb >> 16),
                     static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb)};
    }
    uint32_t Packed() const {
        return (uint32_t{alpha} << 24) | (uint32_t{red} << 16) | (uint32_t{green} << 8) | uint32_t{blue};
    }
    bool operator==(const Color&) const = default;
};

struct FPoint {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const FPoint&) const = default;
};

// Four corners: screen positions in pixels, or texture coordinates (0 to 1).
struct RectCorners {
    FPoint topLeft;
    FPoint topRight;
    FPoint bottomLeft;
    FPoint bottomRight;

    // The axis-aligned rectangle between two corners.
    static RectCorners Box(float left, float top, float right, float bottom) {
        return RectCorners{{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    }
    // The whole texture: (0,0), (1,0), (0,1), (1,1).
    static RectCorners FullTexture() { return Box(0.0f, 0.0f, 1.0f, 1.0f); }
    bool operator==(const RectCorners&) const = default;
};

struct QuadVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    uint32_t colour = 0;  // 0xAARRGGBB
    bool operator==(const QuadVertex&) const = default;
};

// Vertices top-left, top-right, bottom-right, bottom-left.
struct Quad {
    QuadVertex vertices[4];
    bool operator==(const Quad&) const = default;
};

// The two conversions between the corner orders: a rectangle's corners and their texture
// coordinates become the quad's vertices round the rectangle (TL, TR, BR, BL), all of one colour;
// and a quad's positions or texture coordinates back in the RectCorners order (TL, TR, BL, BR).
Quad ToQuad(const RectCorners& rect, const RectCorners& uv, uint32_t colour);
RectCorners PositionsOf(const Quad& quad);
RectCorners TextureCoordinatesOf(const Quad& quad);

// Screen pixels; all four zero means no clipping.
struct ClipRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const ClipRect&) const = default;
};

struct ScreenInfo {
    int32_t width = 0;
    int32_t height = 0;
    int32_t windowed = 0;  // 1 when the game does not run full screen
};

// Pixels a back end makes a texture from: width × height 32-bit values, row by row.
struct ImageData {
    int width = 0;
    int height = 0;
    const uint32_t* pixels = nullptr;
};

}  // namespace GUI
