/*
 * Makes identifiers from the installed source if there is one, otherwise from /dev/urandom with
 * the version and variant bits forced.
 */
#include "engine/platform/Guid.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace xPlatform {
namespace {

GuidSource& Source() {
    static GuidSource source;
    return source;
}

bool ReadRandom(uint8_t* bytes, size_t count) {
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(fd, bytes + done, count - done);
        // An interrupted read is tried again, and a short one continues at done.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<size_t>(got);
    }
    ::close(fd);
    return done == count;
}

}  // namespace

int CreateGuid(GuidBytes& guid) {
    if (Source()) return Source()(guid);
    if (!ReadRandom(guid.data(), guid.size())) {
        // Clears whatever part was read before the failure.
        guid.fill(0);
        return RPC_S_UUID_NO_ADDRESS;
    }
    // The third word is little-endian, so its high byte is byte 7: 0xAB becomes 0x4B.
    guid[7] = static_cast<uint8_t>((guid[7] & 0x0F) | 0x40);  // version 4, high byte of the third word
    guid[8] = static_cast<uint8_t>((guid[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return RPC_S_OK;
}

void SetGuidSource(GuidSource source) { Source() = std::move(source); }

}  // namespace xPlatform
