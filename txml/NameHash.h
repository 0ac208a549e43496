#pragma once
// Hashing and comparing the short names of a document tree, for the tables that keep each name
// once (a document's names as the text reader meets them, the names of trees built by hand).
#include <cstdint>
#include <cstring>
#include <string_view>

namespace TXML {

// The name is taken eight bytes at a time (the last word overlapping the one before) rather than
// byte by byte; its length is part of the hash, so the overlapping words of a short name tell
// names apart as well as all of its bytes.
inline std::uint32_t NameHash(std::string_view name) {
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15u;
    std::uint64_t hash = name.size() * kMix;
    auto add = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * kMix;
        hash ^= hash >> 32;
    };
    auto word = [&name](size_t at) {
        std::uint64_t value;
        std::memcpy(&value, name.data() + at, sizeof value);
        return value;
    };
    const size_t length = name.size();
    if (length >= 8) {
        for (size_t at = 0; at + 8 < length; at += 8)
            add(word(at));
        add(word(length - 8));
    } else if (length >= 4) {
        // The first and last four bytes, overlapping: no copy of a varying length.
        std::uint32_t first;
        std::uint32_t last;
        std::memcpy(&first, name.data(), sizeof first);
        std::memcpy(&last, name.data() + length - 4, sizeof last);
        add(first | static_cast<std::uint64_t>(last) << 32);
    } else if (length > 0) {
        const auto byte = [&name](size_t at) { return static_cast<std::uint64_t>(static_cast<unsigned char>(name[at])); };
        add(byte(0) | byte(length / 2) << 8 | byte(length - 1) << 16);
    }
    return static_cast<std::uint32_t>(hash);
}

// Names are short: a plain loop beats a call into the C library.
inline bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

}  // namespace TXML
