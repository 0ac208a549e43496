/*
 * Keeps a float inside two limits that are switched on separately. The setters and the arithmetic
 * pass the new value through Clamp, while Load takes the five fields as they were saved. Save and
 * Load must keep the same item order, because loading ignores the names.
 */
#include "Game/Utility/ValueBounds.h"

#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Utility {

float ValueBounds<float>::Clamp(float v) const {
    // A limit that is off is replaced by v itself, so its test cannot hold: with only a minimum of
    // 0, -5 gives 0 and 200 stays 200.
    const float lower = m_useMin ? m_min : v;
    const float upper = m_useMax ? m_max : v;
    if (v < lower) return lower;
    if (v > upper) return upper;
    return v;
}

void ValueBounds<float>::SetValue(float value) { m_value = Clamp(value); }

void ValueBounds<float>::SetMin(float min) {
    m_min = min;
    m_value = Clamp(m_value);
}

void ValueBounds<float>::SetMax(float max) {
    m_max = max;
    // The value from before is not remembered: 80 under a new maximum of 50 becomes 50, and stays
    // 50 when the maximum returns to 100.
    m_value = Clamp(m_value);
}

ValueBounds<float> ValueBounds<float>::Plus(float x) const {
    ValueBounds copy = *this;
    copy.m_value = Clamp(m_value + x);
    return copy;
}

void ValueBounds<float>::Subtract(float x) { m_value = Clamp(m_value - x); }

ValueBounds<float> ValueBounds<float>::operator-(float x) const {
    ValueBounds copy = *this;
    copy.Subtract(x);
    return copy;
}

ValueBounds<float>& ValueBounds<float>::operator+=(float x) {
    m_value = Clamp(m_value + x);
    return *this;
}

bool ValueBounds<float>::operator==(const ValueBounds& o) const {
    return m_value == o.m_value && m_min == o.m_min && m_max == o.m_max && m_useMin == o.m_useMin &&
           m_useMax == o.m_useMax;
}

void ValueBounds<float>::Save(xIo::xSdl::eWriter& writer) const {
    writer.begb();
    writer["value"] << m_value;
    writer["usemin"] << m_useMin;
    writer["min"] << m_min;
    writer["usemax"] << m_useMax;
    writer["max"] << m_max;
    writer.endbl();
}

void ValueBounds<float>::Load(xIo::xSdl::eReader& reader) {
    // By position: each item is entered, its name passed over and its value read. The fields
    // change only when the whole block has been read.
    ValueBounds read;
    const auto next = [&reader](auto& field) {
        reader.EnterBlock();
        reader >> field;
        reader.endb();
    };
    reader.begb();
    next(read.m_value);
    next(read.m_useMin);
    next(read.m_min);
    next(read.m_useMax);
    next(read.m_max);
    reader.endb();
    *this = read;
}

}  // namespace Utility
