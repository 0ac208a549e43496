/*
 * Indexes, composes and inverts placements, leaving the orientation to Matrix33 and carrying the
 * translation along.
 */
#include "engine/geometry/Matrix34.h"

namespace {

float& Element(Matrix34& m, int i) {
    Vec3& v = i < 9 ? m.rot.row[i / 3] : m.pos;
    const int k = i < 9 ? i % 3 : i - 9;
    return k == 0 ? v.x : (k == 1 ? v.y : v.z);
}

}  // namespace

float& Matrix34::operator[](int i) { return Element(*this, i); }
float Matrix34::operator[](int i) const { return Element(const_cast<Matrix34&>(*this), i); }

Matrix34 Matrix34::operator*(const Matrix34& o) const { return {rot * o.rot, o.Transform(pos)}; }

bool Matrix34::Invert() {
    Matrix33 r = rot;
    if (!r.Invert()) return false;
    rot = r;
    // Solving p' = p * R + T for p gives p' * R^-1 - T * R^-1, so this needs the already inverted
    // rotation.
    pos = -r.Transform(pos);
    return true;
}

Matrix34 Matrix34::Inverse() const {
    Matrix34 m = *this;
    m.Invert();
    return m;
}
