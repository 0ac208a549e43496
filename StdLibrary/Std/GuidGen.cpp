/*
 * Obtains 16 bytes from the platform generator and prints them as lower-case hexadecimal in
 * 8-4-4-4-12 grouping.
 */
#include "StdLibrary/Std/GuidGen.h"

#include <cstdio>

#include "StdLibrary/Std/Assert.h"
#include "engine/platform/Guid.h"

namespace GuidGen {

std::string CreateStirngGUID() {
    xPlatform::GuidBytes bytes{};
    const int status = xPlatform::CreateGuid(bytes);
    // A local-only status still comes with a usable id, so it is accepted; other statuses are
    // reported and end in an empty string.
    if (status != xPlatform::RPC_S_OK && status != xPlatform::RPC_S_UUID_LOCAL_ONLY) {
        StdLib::AssertSite::Failed("uiidString != NULL", __FILE__, __LINE__, __PRETTY_FUNCTION__);
        return {};
    }
    // The first three fields are little-endian words, written as numbers.
    const unsigned data1 = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<unsigned>(bytes[3]) << 24;
    // Bytes a1 2f combine to 0x2fa1 and print as "2fa1".
    const unsigned data2 = bytes[4] | bytes[5] << 8;
    const unsigned data3 = bytes[6] | bytes[7] << 8;
    // 32 digits, four hyphens and the terminating zero.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", data1, data2, data3, bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

}  // namespace GuidGen
