#pragma once
// Opens a resource of the repository as a stream.
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/Stream.h"

namespace xIo {

enum eStreamMode { STREAM_READ = 1, STREAM_WRITE = 6 };

// Mode 1 (and 0) reads an existing resource; mode 6 creates or replaces it (the new bytes take
// the old file's place when the stream is destroyed normally, see eFileStream). bufferSize is the
// file buffer (callers pass 0x8000). Null when the resource is missing, the name is refused, no
// mount takes a new name, or the mode is unknown. The stream's Name() is the canonical name.
// For a write stream that cannot be made, `why` (when given) says why: "no mount takes it", or the
// system's reason the file or its folder cannot be made ("Permission denied", "Read-only file
// system", "Not a directory"). A name inside a living memory folder (MemoryFolder.h) opens its bytes.
std::unique_ptr<eStream> GetStream(std::string_view name, int mode, std::size_t bufferSize = 0x8000, std::string* why = nullptr);

}  // namespace xIo
