#pragma once
// Reading another area's set-variable that may not be registered:
//
//     const float near = xSet::ValueOr<float>("cam_distanceMin", 10.0f);
#include <string_view>

#include "engine/core/SetRegistry.h"

namespace xSet {

// The value of the variable of that name and type T (bool, int, float or string), or the fallback
// when there is none.
template <typename T>
T ValueOr(std::string_view name, T fallback) {
    const auto* variable = static_cast<const eVariable<T>*>(Search(name, eTypeOf<T>::value));
    return variable ? variable->Get() : fallback;
}

}  // namespace xSet
