#pragma once
// 128-bit unique identifiers: the 16 bytes of the system's UUID generator read as four
// little-endian 32-bit words, with a text form for saved games and campaign statistics.
#include <cstdint>
#include <string>

namespace StdLib {

// Fills the 16 bytes from the generator and returns its status; a generator that cannot make an
// identifier at all ends the program ("Cannot create UID for object!").
int CreateUID(uint8_t bytes[16]);

class UID {
public:
    constexpr UID() = default;
    constexpr UID(uint32_t w0, uint32_t w1, uint32_t w2, uint32_t w3) : m_words{w0, w1, w2, w3} {}

    // A new identifier from the generator; returns the generator's status.
    int Create();

    // "{%08X %08X %08X %08X}" of the four words.
    std::string ToString() const;
    // "{+%08X}" of the last word alone.
    std::string ToShortString() const;
    // Reads the braced form of four words of hexadecimal digits (any case, at most 32 bits each,
    // blanks between them) and nothing after the closing brace; on anything else the identifier
    // becomes the null one and the result is false.
    bool FromString(const char* text);

    uint32_t Word(int index) const { return m_words[index & 3]; }
    bool IsNull() const { return *this == UID(); }

    friend constexpr bool operator==(const UID& a, const UID& b) {
        return a.m_words[0] == b.m_words[0] && a.m_words[1] == b.m_words[1] && a.m_words[2] == b.m_words[2] &&
               a.m_words[3] == b.m_words[3];
    }
    friend constexpr bool operator<(const UID& a, const UID& b) {
        for (int i = 0; i < 4; ++i)
            if (a.m_words[i] != b.m_words[i]) return a.m_words[i] < b.m_words[i];
        return false;
    }

private:
    uint32_t m_words[4] = {0, 0, 0, 0};
};

// The null identifier: all four words 0.
inline constexpr UID NullUID{};

}  // namespace StdLib
