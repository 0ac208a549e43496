#pragma once
// A 2-D vector of floats (positions on the ground, directions, extents).
#include <cmath>

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}

    static const Vec2 ZERO;  // (0, 0)
    static const Vec2 I;     // (1, 0)
    static const Vec2 ID;    // (1, 1): the default look-at point of the foot path

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    constexpr float Dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // The z of the 3-D cross product: positive when `o` lies counter-clockwise of this.
    constexpr float Cross(const Vec2& o) const { return x * o.y - y * o.x; }
    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    // Scales to length 1; a zero vector stays zero. Returns the length it had.
    float Normalize();
    Vec2 Normalized() const;
};

inline constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

inline constexpr Vec2 Vec2::ZERO{0.0f, 0.0f};
inline constexpr Vec2 Vec2::I{1.0f, 0.0f};
inline constexpr Vec2 Vec2::ID{1.0f, 1.0f};
