#pragma once
// An interned name. Two tags of the same text are the same object, so equality is a pointer
// comparison; ordering is by text (bytewise) so that sets and maps of tags iterate in the same
// order on every peer. Tags are case-sensitive: "DEATH" and "death" are different tags.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class eTag {
public:
    // The empty tag. It holds no interned text, so it is usable during static initialisation.
    constexpr eTag() = default;
    eTag(const char* text);         // NOLINT(google-explicit-constructor): tags convert from text
    eTag(const std::string& text);  // NOLINT(google-explicit-constructor)
    eTag(std::string_view text);    // NOLINT(google-explicit-constructor)

    static const eTag ZERO;

    const char* c_str() const;
    const std::string& str() const;
    bool empty() const { return m_text == nullptr; }
    size_t size() const;

    // Identity comparison: interned texts are unique.
    bool operator==(const eTag& other) const { return m_text == other.m_text; }
    bool operator!=(const eTag& other) const { return m_text != other.m_text; }
    // Bytewise order of the texts; the empty tag comes first.
    bool operator<(const eTag& other) const;
    bool operator>(const eTag& other) const { return other < *this; }
    bool operator<=(const eTag& other) const { return !(other < *this); }
    bool operator>=(const eTag& other) const { return !(*this < other); }

    // A value that is equal for equal tags during the process (not stable across runs).
    size_t Hash() const { return std::hash<const void*>()(m_text); }

private:
    const std::string* m_text = nullptr;
};

inline constexpr eTag eTag::ZERO{};

template <>
struct std::hash<eTag> {
    size_t operator()(const eTag& tag) const noexcept { return tag.Hash(); }
};
