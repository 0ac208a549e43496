// libFuzzer target: pictures read into raw bitmaps. The first byte chooses the reader: even, the
// raw TGA reader; odd, the picture loader (the platform's decoders). Either gives a bitmap of the
// size read or an empty one, never a crash, a hang, a failed check or memory the input does not
// pay for; a TGA read writes back to the same pixels.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/FuzzChecks.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "StdLibrary/IO/MemoryStreamOut.h"
#include "StdLibrary/IO/RAWBitmap.h"
#include "StdLibrary/IO/RAWCodecs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::TrapBoxesAndCountIds();
    if (size == 0 || size > 0x7FFFFFF) return 0;
    StdLib::MemoryStreamIn in(static_cast<int>(size - 1), data + 1);
    StdLib::RAWBitmap bitmap;
    if (data[0] % 2 == 1) {
        StdLib::Dx9Loader loader;
        if (!loader.Load(in, bitmap)) FuzzSupport::Check(bitmap.Empty());
        return 0;
    }
    if (!StdLib::TGALoadRaw(in, bitmap)) {
        FuzzSupport::Check(bitmap.Empty());
        return 0;
    }
    FuzzSupport::Check(static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height()) * 4 + 18 <= size - 1);
    StdLib::MemoryStreamOut out;
    FuzzSupport::Check(StdLib::TGASaveRaw(out, bitmap, true));
    const std::vector<std::uint8_t>& bytes = out.GetBuffer();
    StdLib::MemoryStreamIn back(static_cast<int>(bytes.size()), bytes.data());
    StdLib::RAWBitmap again;
    FuzzSupport::Check(StdLib::TGALoadRaw(back, again));
    FuzzSupport::Check(again.Width() == bitmap.Width() && again.Height() == bitmap.Height());
    for (int i = 0; i < bitmap.Width() * bitmap.Height(); ++i) FuzzSupport::Check(again.Pixels()[i] == bitmap.Pixels()[i]);
    return 0;
}
