/*
 * Keeps a profile as an index only, so its validity and radius are looked up in eProfiles at each
 * call.
 */
#include "engine/pather/Handle.h"

#include "engine/pather/Profile.h"

namespace xPather {

eHandle::eHandle(const std::string& profile, uint8_t option0, uint8_t option1)
    : m_profile(eProfiles::Get().IndexOf(profile)) {
    m_options[0] = option0;
    m_options[1] = option1;
}

eHandle eHandle::FromValue(uint32_t value) {
    eHandle h;
    const uint32_t index = value & 0xFFFF;
    // 0xFFFF in the low bits means no profile: 0x0280FFFF gives index -1, option byte 0 = 0x80 and
    // option byte 1 = 2.
    h.m_profile = index == 0xFFFF ? -1 : static_cast<int>(index);
    h.m_options[0] = static_cast<uint8_t>(value >> 16);
    h.m_options[1] = static_cast<uint8_t>(value >> 24);
    return h;
}

uint32_t eHandle::Value() const {
    // Option bytes 2 and 3 have no room in the number, so a handle taken back from it has them at
    // 0.
    const uint32_t index = m_profile < 0 ? 0xFFFF : static_cast<uint32_t>(m_profile) & 0xFFFF;
    return index | static_cast<uint32_t>(m_options[0]) << 16 | static_cast<uint32_t>(m_options[1]) << 24;
}

const eProfile* eHandle::Profile() const { return eProfiles::Get().At(m_profile); }

bool eHandle::IsValid() const { return Profile() != nullptr; }

float eHandle::Radius() const {
    const eProfile* p = Profile();
    return p ? p->Radius() : 0.0f;
}

}  // namespace xPather
