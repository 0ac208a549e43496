/*
 * Scales a 3-D vector to unit length, in place or on a copy.
 */
#include "engine/geometry/Vec3.h"

float Vec3::Normalize() {
    const float length = Length();
    if (length > 0.0f) {
        x /= length;
        y /= length;
        z /= length;
    }
    return length;
}

Vec3 Vec3::Normalized() const {
    Vec3 v = *this;
    v.Normalize();
    return v;
}
