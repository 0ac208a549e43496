/*
 * Holds one literal and gives it as the result of every Execute; the arguments and data are
 * ignored.
 */
#include "engine/script/Constant.h"

namespace xScript {

// The type name is read from m_value, because the parameter has been moved from by then.
eAtomConstant::eAtomConstant(xDda::eValue value) : m_value(std::move(value)), m_typeName(xDda::Typename(m_value.Type())) {}

void eAtomConstant::SetValue(const xDda::eValue& value) {
    m_value = value;
    m_typeName = xDda::Typename(m_value.Type());
}

int eAtomConstant::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    result = m_value;
    return 0;
}

}  // namespace xScript
