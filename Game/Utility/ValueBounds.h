#pragma once
// A value with an optional lower and upper limit (health, mana, mood, motives). Arithmetic and the
// setters hold the value inside the limits that are on: below an enabled minimum it becomes the
// minimum, otherwise above an enabled maximum it becomes the maximum.
//
// Saved as one block of five items in this order: value, usemin, min, usemax, max. Loading goes
// by position (the names are read and not compared), so the block written with capitalised keys
// ("Value", "UseMin", ...) loads as well.
#include "Game/Utility/ISDLSerialized.h"

namespace Utility {

template <class T>
class ValueBounds;

template <>
class ValueBounds<float> : public ISDLSerialized {
public:
    ValueBounds() = default;
    ValueBounds(float value, float min, float max, bool useMin = true, bool useMax = true)
        : m_value(value), m_min(min), m_max(max), m_useMin(useMin), m_useMax(useMax) {}

    float Value() const { return m_value; }
    float Min() const { return m_min; }
    float Max() const { return m_max; }
    bool UseMin() const { return m_useMin; }
    bool UseMax() const { return m_useMax; }

    // Each setter holds the value inside the limits afterwards.
    void SetValue(float value);
    void SetMin(float min);
    void SetMax(float max);

    // A copy whose value is raised by x and held inside the limits.
    ValueBounds Plus(float x) const;
    // value := value - x on this object, held inside the limits.
    void Subtract(float x);
    ValueBounds operator+(float x) const { return Plus(x); }
    ValueBounds operator-(float x) const;
    ValueBounds& operator+=(float x);

    // All five fields equal.
    bool operator==(const ValueBounds& other) const;
    bool operator!=(const ValueBounds& other) const { return !(*this == other); }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

private:
    float Clamp(float v) const;

    float m_value = 0.0f;
    float m_min = 0.0f;
    float m_max = 0.0f;
    bool m_useMin = true;
    bool m_useMax = true;
};

}  // namespace Utility
