#pragma once
// A down-cast for look-ups whose answer is nearly always an object of exactly the asked class (an
// extender in its class's slot, a scene extender by its record, an event's payload): comparing the
// object's type with the class answers those without the walk through the class hierarchy that
// dynamic_cast makes; anything else (a derived class, another class) gets dynamic_cast's answer,
// so the result is always the one dynamic_cast gives.
#include <typeinfo>

template <typename T, typename Base>
T* ExactOrDynamicCast(Base* object) {
    if (object && typeid(*object) == typeid(T)) return static_cast<T*>(object);
    return dynamic_cast<T*>(object);
}
