// libFuzzer target: any bytes given to the DDS reader (save screenshots are player data) end in an
// image or a refusal, never in a crash, a read past the end or a runaway allocation. A decoded
// image holds exactly the pixels its header's size asks for.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/platform/DdsReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    xPlatform::eDdsInfo info;
    std::string error;
    const bool known = xPlatform::ReadDdsInfo(bytes, "fuzz.dds", info, error);
    xPlatform::eImage image;
    const bool read = xPlatform::ReadDds(bytes, "fuzz.dds", image, error);
    if (known != read) std::abort();
    if (read && image.pixels.size() != static_cast<std::size_t>(info.width) * static_cast<std::size_t>(info.height))
        std::abort();
    return 0;
}
