/*
 * Copies typed values in and out of a small variant. Plain types live in a 16-byte array and
 * strings in m_text, with m_type deciding which one counts. Unpacking checks type and size before
 * it touches the target.
 */
#include "engine/dda/Value.h"

#include <cstring>

#include "engine/core/Debug.h"
#include "engine/dda/CheckType.h"

namespace xDda {

void eValue::Clear() {
    m_type = nullptr;
    m_size = 0;
    // Zeroing matters to operator==, which compares the whole array, including bytes past m_size.
    m_bytes.fill(0);
    m_text.clear();
}

void eValue::Pack(const void* data, const eType* type, std::size_t size) {
    // Clearing first means that a rejected Pack leaves the value empty, not holding its old
    // content.
    Clear();
    if (!type || (!data && type->Kind() != eTypeKind::Void)) {
        xDebug::Error("xDda", 0, "eValue::Pack without a type or data");
        return;
    }
    if (type->Kind() == eTypeKind::String) {
        m_text = *static_cast<const string*>(data);
        m_type = type;
        m_size = sizeof(string);
        return;
    }
    if (size > m_bytes.size()) {
        xDebug::Error("xDda", 0, format("eValue::Pack of %1% bytes of type %2%: at most 16 bytes", size, Typename(type)));
        return;
    }
    if (size) std::memcpy(m_bytes.data(), data, size);
    m_type = type;
    m_size = size;
}

bool eValue::Unpack(void* data, const eType* type, std::size_t size) const {
    // An int packed as 3 unpacks as unsigned 3, but a float does not unpack as int.
    const bool sameType = m_type && type && (m_type == type || (m_type->IsInt32() && type->IsInt32()));
    if (!sameType || !data) {
        xCheckType::Mismatch(m_type, type);
        return false;
    }
    if (m_type->Kind() == eTypeKind::String) {
        *static_cast<string*>(data) = m_text;
        return true;
    }
    if (size != m_size) {
        xCheckType::Mismatch(m_type, type);
        return false;
    }
    if (size) std::memcpy(data, m_bytes.data(), size);
    return true;
}

const char* eValue::UnpackStr() const {
    if (!m_type || m_type->Kind() != eTypeKind::String) {
        xCheckType::Mismatch(m_type, xDda::Type<string>());
        return nullptr;
    }
    // The pointer refers to m_text and lasts only until the value changes or is destroyed.
    return m_text.c_str();
}

bool eValue::operator==(const eValue& other) const {
    return m_type == other.m_type && m_size == other.m_size && m_bytes == other.m_bytes && m_text == other.m_text;
}

}  // namespace xDda
