#pragma once
// Ids of scene objects over a small unsigned number. eObjectId<unsigned short, 65535, 1> is the
// entity id (65535 = none); eObjectId<unsigned short, 0, 0> the actor-id form, which starts at 0.
// The scene gives each entity one 16-bit id that serves as both and is kept across save and load.
#include <cstdint>

template <typename T, T DEFAULT, int KIND>
class eObjectId {
public:
    using value_type = T;
    static constexpr T NONE = DEFAULT;

    constexpr eObjectId() = default;
    constexpr eObjectId(T value) : m_value(value) {}  // NOLINT(google-explicit-constructor)
    constexpr operator T() const { return m_value; }  // NOLINT(google-explicit-constructor)

    constexpr T Value() const { return m_value; }
    constexpr bool IsNone() const { return m_value == DEFAULT; }
    T& Raw() { return m_value; }

private:
    T m_value = DEFAULT;
};

using eEntityObjectId = eObjectId<unsigned short, 65535, 1>;
using eActorObjectId = eObjectId<unsigned short, 0, 0>;

// Checks an id read from saved data or from the wire. Every 16-bit value is a possible id and ids
// are kept as they were saved, so the id is left as it is; the answer tells whether it names an
// object at all (false for the none value).
template <typename T, T DEFAULT, int KIND>
bool ObjectIdValidate(eObjectId<T, DEFAULT, KIND>& id) {
    return !id.IsNone();
}
inline bool ObjectIdValidate(unsigned short& id) { return id != 65535; }
