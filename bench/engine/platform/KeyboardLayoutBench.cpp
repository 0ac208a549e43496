// The keyboard layout's translation of one key under the system's keyboard state (scan code to
// virtual key, then the character under shift and caps lock), as the edit boxes and the input
// back end ask it per key. Items are keys translated.
#include <benchmark/benchmark.h>

#include "engine/platform/KeyboardLayout.h"

namespace {

void BM_KeyTranslation(benchmark::State& state) {
    xPlatform::eKeyboardState keys{};
    keys[xPlatform::VK_CAPITAL] = 0x01;
    int64_t translated = 0;
    for (auto _ : state) {
        for (unsigned scan = 1; scan < 0x59; ++scan) {
            keys[xPlatform::VK_SHIFT] = (scan & 1) ? 0x80 : 0;
            uint16_t out[2];
            const unsigned vk = xPlatform::MapVirtualKeyA(scan, xPlatform::MAPVK_VSC_TO_VK);
            benchmark::DoNotOptimize(xPlatform::ToAscii(vk, scan, keys.data(), out, 0));
        }
        translated += 0x58;
    }
    state.SetItemsProcessed(translated);
}
BENCHMARK(BM_KeyTranslation);

}  // namespace
