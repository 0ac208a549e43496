#include "engine/geometry/Matrix33.h"

#include <cmath>

Matrix33 Matrix33::RotationZ(float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {{c, s, 0.0f}, {-s, c, 0.0f}, Vec3::K};
}

Matrix33 Matrix33::RotateToVector(const Vec3& w) {
    const Vec3 f = w.Normalized();
    if (f == Vec3::ZERO) return IDENTITY;
    const Vec3 axis = Vec3::I.Cross(f);  // (0, -f.z, f.y)
    const float c = f.x;                 // cos of the angle between I and f
    const float s = axis.Length();
    if (s < 1e-7f) {
        // Parallel: no turn, or a half turn about K.
        return c > 0.0f ? IDENTITY : Matrix33{{-1.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, Vec3::K};
    }
    const Vec3 k = axis / s;
    // Rodrigues: R v = v c + (k × v) s + k (k·v)(1 − c); row i is R applied to axis i.
    auto turn = [&](const Vec3& v) { return v * c + k.Cross(v) * s + k * (k.Dot(v) * (1.0f - c)); };
    Matrix33 m{turn(Vec3::I), turn(Vec3::J), turn(Vec3::K)};
    m.row[0] = f;  // exact for the forward row
    return m;
}

Matrix33 Matrix33::operator*(const Matrix33& o) const {
    return {o.Transform(row[0]), o.Transform(row[1]), o.Transform(row[2])};
}

Matrix33 Matrix33::Transposed() const {
    return {{row[0].x, row[1].x, row[2].x}, {row[0].y, row[1].y, row[2].y}, {row[0].z, row[1].z, row[2].z}};
}

float Matrix33::Determinant() const { return row[0].Dot(row[1].Cross(row[2])); }

bool Matrix33::Invert() {
    const float det = Determinant();
    if (det == 0.0f || !std::isfinite(det)) return false;
    // The inverse's columns are the cross products of the rows, over the determinant.
    const Vec3 c0 = row[1].Cross(row[2]) / det;
    const Vec3 c1 = row[2].Cross(row[0]) / det;
    const Vec3 c2 = row[0].Cross(row[1]) / det;
    *this = Matrix33{c0, c1, c2}.Transposed();
    return true;
}
