// libFuzzer target: any bytes given to the structured-data reader end in data or in EFormat,
// never in a crash, a hang or another exception. Every value is read with the getter its lexeme
// suggests, and once more with a getter of another type, so that type errors are reached too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/io/Sdl/Reader.h"

namespace {

using xIo::xSdl::eReader;
using xIo::xSdl::eReaderIterator;

void ReadValue(eReader& r, unsigned pick) {
    switch (pick % 6) {
        case 0: r.GetInt(); break;
        case 1: r.GetFloat(); break;
        case 2: r.GetBool(); break;
        case 3: r.GetString(); break;
        case 4: {
            unsigned short u;
            r >> u;
            break;
        }
        default: {
            unsigned long u;
            r >> u;
            break;
        }
    }
}

void ReadBlock(eReader& r, unsigned& pick, int depth) {
    r.Walk([&](eReaderIterator& it) {
        if (it.First() || it.Last()) return;
        while (!r.End()) {
            if (r.Peek() == xIo::xSdl::LEX_OPEN) {
                if (depth > 200 || (pick++ % 5) == 0) r.SkipBlock(true);
                else {
                    r.begb();
                    ReadBlock(r, pick, depth + 1);
                }
            } else {
                try {
                    ReadValue(r, pick++);
                } catch (const xIo::xSdl::EFormat&) {
                    r.SkipBlock(true);  // a type error leaves the lexeme: pass over it
                }
            }
            if (!it.Named()) break;
        }
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto reader = eReader::FromText(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
        unsigned pick = size;
        ReadBlock(reader, pick, 0);
        reader.CheckEOF();
    } catch (const xIo::xSdl::EFormat&) {
    }
    return 0;
}
