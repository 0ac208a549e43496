/*
 * Hands out slot indexes from a shared counter on first use and chains the taken ids, so that a
 * reset can reach them all.
 */
#include "engine/entity/FastId.h"

#include "engine/core/Enum.h"

namespace xEntity {

namespace {
eFastId* g_taken = nullptr;
}

int eFastId::Get() {
    if (m_value < 0) {
        int& counter = eEnum<eExtender, 0>::eDef::Get();
        m_value = counter++;
        m_next = g_taken;
        g_taken = this;
    }
    return m_value;
}

void ResetFastIds() {
    for (eFastId* id = g_taken; id;) {
        // Read first, because the link is cleared below.
        eFastId* next = id->m_next;
        id->m_value = -1;
        id->m_next = nullptr;
        id = next;
    }
    g_taken = nullptr;
    eEnum<eExtender, 0>::eDef::Get() = 0;
}

}  // namespace xEntity
