// Encoding a 256 x 256 picture as DXT1, the size of a save screenshot and a minimap: a picture
// whose blocks libsquish codes (a smooth gradient with noise), and the flat picture an off-screen
// render leaves (every block one colour RGB565 holds, coded directly).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/DdsWriter.h"

namespace {

xPlatform::eImage Picture(bool flat) {
    xPlatform::eImage image;
    image.width = image.height = 256;
    uint32_t noise = 12345;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            noise = noise * 1103515245u + 12345u;
            const uint32_t n = (noise >> 16) & 0x1F;
            image.pixels.push_back(flat ? 0xFF214184u
                                        : 0xFF000000u | static_cast<uint32_t>(x) << 16 | static_cast<uint32_t>(y) << 8 |
                                              ((static_cast<uint32_t>(x + y) / 2 + n) & 0xFF));
        }
    }
    return image;
}

void BM_EncodeDxt1(benchmark::State& state) {
    const xPlatform::eImage image = Picture(state.range(0) != 0);
    std::vector<uint8_t> bytes;
    std::string error;
    for (auto _ : state) {
        if (!xPlatform::EncodeDds(image, xPlatform::eDdsFormat::DXT1, bytes, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.SetLabel(state.range(0) ? "flat (direct blocks)" : "gradient (libsquish)");
}
BENCHMARK(BM_EncodeDxt1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
