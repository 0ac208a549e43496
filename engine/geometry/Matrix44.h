#pragma once
// A 4×4 matrix used with row vectors [x y z 1] (projections). Xform transforms a point and divides
// by w.
#include "engine/geometry/Matrix34.h"

struct Matrix44 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    Matrix44() = default;
    // The placement as a 4×4 matrix (last column 0, 0, 0, 1).
    explicit Matrix44(const Matrix34& p);

    static const Matrix44 IDENTITY;

    float* operator[](int i) { return m[i]; }
    const float* operator[](int i) const { return m[i]; }
    // Apply this, then `o`.
    Matrix44 operator*(const Matrix44& o) const;
    bool operator==(const Matrix44& o) const;

    // [p 1] * M, divided by the resulting w (unchanged when w is 0).
    Vec3 Xform(const Vec3& p) const;
    // The w that Xform divides by.
    float W(const Vec3& p) const;
};
