#pragma once
// Small numeric and container helpers of the interface.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/geometry/Matrix34.h"
#include "engine/geometry/Vec3.h"

namespace Utility {

// The minimum when the value is not above it, otherwise the smaller of the value and the maximum.
// A value that is not a number is not above the minimum either: it comes back as the minimum, never
// as itself.
inline float Clamp(float value, float minimum, float maximum) {
    return !(value > minimum) ? minimum : std::min(value, maximum);
}

// 0 for 0, 1 for a positive and -1 for a negative value.
inline float Sign(float value) { return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f); }

// The pure scale by (x, y, z): the diagonal of the 3 by 3 part, no translation.
inline void MakeScaleMatrix(Matrix34& matrix, const Vec3& scale) {
    matrix = Matrix34(Matrix33(Vec3(scale.x, 0.0f, 0.0f), Vec3(0.0f, scale.y, 0.0f), Vec3(0.0f, 0.0f, scale.z)), Vec3::ZERO);
}

// The nearest whole number, halves away from zero (50.5 gives 51, -50.5 gives -51).
inline float RoundHalfAwayFromZero(float value) { return std::round(value); }

template <class T>
bool IsEmptyVector(const std::vector<T*>& vector) {
    return vector.empty();
}

// Deletes every element that is not null, in order, then empties the vector (its storage kept).
template <class T>
void DeleteAllAndClear(std::vector<T*>& owned) {
    for (T* element : owned) delete element;
    owned.clear();
}

}  // namespace Utility
