#pragma once
// Globally unique identifiers: 16 random bytes laid out as the original UUID generator wrote them
// (a little-endian 32-bit word, two 16-bit words, eight bytes), version 4, RFC 4122 variant.
// Tests replace the source with a sequence so that identifiers are known in advance.
#include <array>
#include <cstdint>
#include <functional>

namespace xPlatform {

using GuidBytes = std::array<uint8_t, 16>;

// Statuses of the generator, as its callers test them.
constexpr int RPC_S_OK = 0;
constexpr int RPC_S_UUID_LOCAL_ONLY = 1824;  // accepted by callers like success
constexpr int RPC_S_UUID_NO_ADDRESS = 1739;  // no identifier could be made

// Fills the 16 bytes and returns the status: RPC_S_OK, or RPC_S_UUID_NO_ADDRESS when no random
// bytes can be read.
int CreateGuid(GuidBytes& guid);

// Replaces the generator (tests); an empty function restores /dev/urandom.
using GuidSource = std::function<int(GuidBytes&)>;
void SetGuidSource(GuidSource source);

}  // namespace xPlatform
