#pragma once
// A placement: a 3×3 orientation (rows, first row = forward) and a translation, used with row
// vectors: p' = p * R + T. Its 12 floats are the rows 0–2, 3–5, 6–8 and the translation 9–11.
// World matrices of entities and bones are Matrix34; the default is the identity.
#include "engine/geometry/Matrix33.h"

struct Matrix34 {
    Matrix33 rot;
    Vec3 pos;

    constexpr Matrix34() = default;
    constexpr Matrix34(const Matrix33& r, const Vec3& p) : rot(r), pos(p) {}

    static const Matrix34 IDENTITY;

    // Float i of 12 (0–8 the orientation rows, 9–11 the translation).
    float& operator[](int i);
    float operator[](int i) const;

    // Apply this, then `o`.
    Matrix34 operator*(const Matrix34& o) const;
    bool operator==(const Matrix34& o) const { return rot == o.rot && pos == o.pos; }
    bool operator!=(const Matrix34& o) const { return !(*this == o); }

    Vec3 Transform(const Vec3& p) const { return rot.Transform(p) + pos; }
    Vec3 TransformVector(const Vec3& v) const { return rot.Transform(v); }
    // The inverse placement; false (unchanged) when the orientation is singular.
    bool Invert();
    Matrix34 Inverse() const;
    // The orientation part.
    const Matrix33& StripTo33() const { return rot; }
};

inline constexpr Matrix34 Matrix34::IDENTITY{};
