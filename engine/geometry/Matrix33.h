#pragma once
// A 3×3 matrix of rows, used with row vectors: v' = v * M. Row i is the image of the i-th axis, so
// the first row of an orientation is the forward direction.
#include "engine/geometry/Vec3.h"

struct Matrix33 {
    Vec3 row[3] = {Vec3::I, Vec3::J, Vec3::K};

    constexpr Matrix33() = default;
    constexpr Matrix33(const Vec3& r0, const Vec3& r1, const Vec3& r2) : row{r0, r1, r2} {}

    static const Matrix33 IDENTITY;

    // Rotation by `angle` radians about Vec3::K (counter-clockwise seen from above).
    static Matrix33 RotationZ(float angle);
    // The rotation that turns Vec3::I onto the direction of `w` (the shortest turn); the identity
    // for a zero vector.
    static Matrix33 RotateToVector(const Vec3& w);

    Vec3& operator[](int i) { return row[i]; }
    const Vec3& operator[](int i) const { return row[i]; }

    // Apply this, then `o`.
    Matrix33 operator*(const Matrix33& o) const;
    bool operator==(const Matrix33& o) const { return row[0] == o.row[0] && row[1] == o.row[1] && row[2] == o.row[2]; }
    bool operator!=(const Matrix33& o) const { return !(*this == o); }

    Vec3 Transform(const Vec3& v) const { return row[0] * v.x + row[1] * v.y + row[2] * v.z; }
    Matrix33 Transposed() const;
    float Determinant() const;
    // The inverse; false (and the matrix unchanged) when it is singular.
    bool Invert();
};

inline Vec3 operator*(const Vec3& v, const Matrix33& m) { return m.Transform(v); }

inline constexpr Matrix33 Matrix33::IDENTITY{};
