#pragma once
// Named flag sets: each set gives up to 32 names a bit number in registration order. Records
// begin with the flag's name, then an option word (bit value 8 = do not store) and a callback.
// Registering a name again gives the number it has (two units may register the same flag).
//
//     struct FFS_ENTITYFLAGS { static constexpr const char* FlagSetName = "FFS_ENTITYFLAGS"; };
//     int id = xFlexibleFlags::eFlexibleFlags<FFS_ENTITYFLAGS>::Register("not_fogable");
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/String.h"

namespace xFlexibleFlags {

// A value of a set: one bit per flag number.
struct eFlags {
    uint32_t bits = 0;

    constexpr eFlags() = default;
    constexpr explicit eFlags(uint32_t value) : bits(value) {}
    bool Has(int id) const { return id >= 0 && id < 32 && (bits >> id) & 1u; }
    void Set(int id, bool on) {
        if (id < 0 || id >= 32) return;
        bits = on ? bits | (1u << id) : bits & ~(1u << id);
    }
    bool operator==(const eFlags& other) const { return bits == other.bits; }
};

template <typename Set, typename Callback = void (*)()>
class eFlexibleFlags {
public:
    static constexpr int MAX_IDS = 32;

    struct eRecord {
        string name;
        uint32_t options = 0;
        Callback callback{};
    };

    class eDef {
    public:
        // The set's records; a record's position is its flag number.
        static std::vector<eRecord>& Get() {
            static std::vector<eRecord> records;
            return records;
        }
    };

    // The flag's number; -1 with the error "Max id count (32) was reached for <set>" when the set
    // is full.
    static int Register(std::string_view name, uint32_t options = 0, Callback callback = {}) {
        const int existing = Find(name);
        if (existing >= 0) return existing;
        auto& records = eDef::Get();
        if (static_cast<int>(records.size()) >= MAX_IDS) {
            xDebug::Error("engine/core/FlexibleFlags", __LINE__,
                          format("Max id count (%1%) was reached for %2%", MAX_IDS, SetName()).str());
            return -1;
        }
        records.push_back({string(name), options, callback});
        return static_cast<int>(records.size()) - 1;
    }

    // The number of the flag, or -1.
    static int Find(std::string_view name) {
        const auto& records = eDef::Get();
        for (size_t i = 0; i < records.size(); ++i) {
            if (records[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    static const char* SetName() {
        if constexpr (requires { Set::FlagSetName; }) {
            return Set::FlagSetName;
        } else {
            return "flags";
        }
    }

    static void ResetForTests() { eDef::Get().clear(); }
};

}  // namespace xFlexibleFlags
