#pragma once
// A search handle: a profile and four option bytes. The top bit of option byte 0 asks the game's
// movers for the plain point task instead of the network goal; value 2 in option byte 1 marks a
// blocked-position test. The engine keeps the bytes for its callers: answers depend on the profile
// only. The game saves a handle as one unsigned number (Value: the profile's index in its low 16
// bits, option bytes 0 and 1 above) and takes it back with FromValue.
#include <cstdint>
#include <string>

namespace xPather {

class eProfile;

class eHandle {
public:
    static constexpr uint8_t OPT0_POINT_TASK = 0x80;
    static constexpr uint8_t OPT1_BLOCKED_TEST = 2;

    eHandle() = default;
    // The profile of that name (an unknown name gives an invalid handle).
    explicit eHandle(const std::string& profile, uint8_t option0 = 0, uint8_t option1 = 0);
    static eHandle FromValue(uint32_t value);
    uint32_t Value() const;

    bool IsValid() const;
    int ProfileIndex() const { return m_profile; }
    const eProfile* Profile() const;
    // The profile's radius (0 for an invalid handle).
    float Radius() const;
    uint8_t Option(int index) const { return index >= 0 && index < 4 ? m_options[index] : 0; }
    void SetOption(int index, uint8_t value) {
        if (index >= 0 && index < 4) m_options[index] = value;
    }
    bool PointTask() const { return (m_options[0] & OPT0_POINT_TASK) != 0; }

    bool operator==(const eHandle& o) const {
        return m_profile == o.m_profile && m_options[0] == o.m_options[0] && m_options[1] == o.m_options[1] &&
               m_options[2] == o.m_options[2] && m_options[3] == o.m_options[3];
    }

private:
    int m_profile = -1;
    uint8_t m_options[4] = {0, 0, 0, 0};
};

}  // namespace xPather
