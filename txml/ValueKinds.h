#pragma once
// The plain data kinds a typed value can hold besides int, float, string and bool.
#include <cstdint>
#include <string>
#include <vector>

namespace TXML {

struct IPoint2 {
    int x = 0;
    int y = 0;
};

struct Point2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct Point3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct Size {
    int w = 0;
    int h = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    // Moves this rectangle to the middle of `other` (integer halves); the size is kept.
    void CenterIn(const Rect& other);
    // The smallest rectangle holding both corners, the corners themselves included.
    static Rect FromCorners(const IPoint2& p1, const IPoint2& p2);
    // The span of both, edges inclusive; a rectangle of four zeros counts as none.
    Rect Union(const Rect& other) const;
};

// For diagnostics: "(1, 2)" and "(pos=(1, 2), size=(3, 4))".
std::string ToString(const IPoint2& point);
std::string ToString(const Rect& rect);

// Bits 24-31 alpha, 16-23 red, 8-15 green, 0-7 blue.
using Color = std::uint32_t;

using ByteArray = std::vector<unsigned char>;

}  // namespace TXML
