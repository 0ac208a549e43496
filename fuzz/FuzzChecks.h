#pragma once
// What the fuzz targets of the player's files share: a failed check is a finding (a trap, which
// libFuzzer reports with the input), so are the assertion and fatal-error boxes, whose default
// would end the program; new identifiers come from a counter rather than from the system.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>

#include "engine/platform/Guid.h"
#include "engine/platform/MessageBox.h"

namespace FuzzSupport {

inline void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// A refusal is one short line whatever the input holds: what it quotes of the input is cut (at 64
// bytes; a message of a reader's own check at 512).
inline void CheckShortRefusal(const std::exception& error) { Check(std::strlen(error.what()) <= 1024); }

// Once per process: boxes trap, identifiers count up.
inline bool TrapBoxesAndCountIds() {
    static const bool done = [] {
        xPlatform::SetMessageBoxHandler([](const xPlatform::eMessageBoxRequest&) -> int { __builtin_trap(); });
        xPlatform::SetGuidSource([](xPlatform::GuidBytes& bytes) {
            static std::uint32_t made = 0;
            ++made;
            bytes.fill(0);
            for (int b = 0; b < 4; ++b) bytes[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(made >> (8 * b));
            return xPlatform::RPC_S_OK;
        });
        return true;
    }();
    return done;
}

}  // namespace FuzzSupport
