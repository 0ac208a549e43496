#include "engine/script/Conversion.h"

namespace xScript::xConversion {

template <>
bool Get<int>(const xDda::eValue& value, int& target) {
    const int* held = value.As<int>();
    if (!held) return false;
    target = *held;
    return true;
}

template <>
bool Get<float>(const xDda::eValue& value, float& target) {
    if (const float* held = value.As<float>()) {
        target = *held;
        return true;
    }
    if (const int* held = value.As<int>()) {
        target = static_cast<float>(*held);
        return true;
    }
    return false;
}

template <>
bool Get<bool>(const xDda::eValue& value, bool& target) {
    if (const bool* held = value.As<bool>()) {
        target = *held;
        return true;
    }
    if (const int* held = value.As<int>()) {
        target = *held != 0;
        return true;
    }
    return false;
}

template <>
bool Get<string>(const xDda::eValue& value, string& target) {
    const string* held = value.As<string>();
    if (!held) return false;
    target = *held;
    return true;
}

}  // namespace xScript::xConversion
