/*
 * Scales a 2-D vector to unit length, in place or on a copy.
 */
#include "engine/geometry/Vec2.h"

float Vec2::Normalize() {
    const float length = Length();
    if (length > 0.0f) {
        x /= length;
        y /= length;
    }
    return length;
}

Vec2 Vec2::Normalized() const {
    Vec2 v = *this;
    v.Normalize();
    return v;
}
