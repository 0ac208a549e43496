/*
 * Does component-wise arithmetic, products and lengths on three floats. The constructor taking a
 * Vec2 adds a z to a ground position, and XY() drops it again. Length() takes the root of
 * SqrLength(), so comparing squared lengths against a squared limit gives the same answer without
 * the root.
 */
#pragma once
// A 3-D vector of floats. Vec3::I is what the spawn-place searches answer for "no place", so it
// must never be used as a real position.
#include <cmath>

#include "engine/geometry/Vec2.h"

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}
    constexpr Vec3(const Vec2& v, float az) : x(v.x), y(v.y), z(az) {}

    static const Vec3 ZERO;  // (0, 0, 0)
    static const Vec3 I;     // (1, 0, 0)
    static const Vec3 J;     // (0, 1, 0)
    static const Vec3 K;     // (0, 0, 1)

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(const Vec3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
    constexpr bool operator!=(const Vec3& o) const { return !(*this == o); }

    constexpr float Dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
    // The order of operands matters: I.Cross(J) is K, as z = 1 * 1 - 0 * 0 = 1, while J.Cross(I)
    // is -K.
    constexpr Vec3 Cross(const Vec3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    // Scales to length 1; a zero vector stays zero. Returns the length it had.
    float Normalize();
    Vec3 Normalized() const;
    constexpr Vec2 XY() const { return {x, y}; }
};

inline constexpr Vec3 operator*(float s, const Vec3& v) { return v * s; }

// Defined outside the class because Vec3 is still incomplete inside its own body; inline lets many
// source files include the definitions.
inline constexpr Vec3 Vec3::ZERO{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 Vec3::I{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Vec3::J{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Vec3::K{0.0f, 0.0f, 1.0f};
