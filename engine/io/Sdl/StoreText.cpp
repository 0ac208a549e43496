/*
 * Runs a write function against a stream in memory and returns the text, closing the writer before
 * the bytes are taken.
 */
#include "engine/io/Sdl/StoreText.h"

#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Writer.h"

namespace xIo::xSdl {

std::string StoreText(const std::function<void(eWriter&)>& write) {
    eMemoryStream stream;
    {
        eWriter writer(stream);
        write(writer);
        writer.Close();
    }
    return stream.Take();
}

}  // namespace xIo::xSdl
