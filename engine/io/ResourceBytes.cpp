/*
 * Opens a resource for reading and returns all its bytes; a missing stream gives no value, which
 * differs from an empty string.
 */
#include "engine/io/ResourceBytes.h"

#include <memory>

#include "engine/io/GetStream.h"

namespace xIo {

std::optional<std::string> ResourceBytes(std::string_view name) {
    const std::unique_ptr<eStream> stream = GetStream(name, STREAM_READ);
    if (!stream) return std::nullopt;
    return stream->ReadAll();
}

}  // namespace xIo
