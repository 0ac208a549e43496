// The render cache over one frame: N quads of 20 textures, side by side without overlapping,
// drawn either interleaved (each quad another texture than the one before) or grouped (all quads
// of a texture together), then turned into primitives and drawn. Counters: the batches (cache
// entries) and the primitives a frame makes.
#include <benchmark/benchmark.h>

#include <vector>

#include "Game/guiInterfacesImpl/GuiRenderCacheOperations.h"
#include "Game/guiInterfacesImpl/RenderCache.h"
#include "engine/render/DrawLog.h"
#include "engine/render/Sprite.h"

namespace {

constexpr int kTextures = 20;

class Sprites {
public:
    Sprites() {
        for (int i = 0; i < kTextures; ++i) sprites.push_back(xRender::xSprite::eSprite::Create(8, 8));
    }
    ~Sprites() {
        for (auto* sprite : sprites) sprite->Release();
    }
    std::vector<xRender::xSprite::eSprite*> sprites;
};

void Frame(benchmark::State& state, bool grouped) {
    const int quads = static_cast<int>(state.range(0));
    xRender::eDrawLog::Get().Enable(false);
    Sprites textures;
    Game::RenderCache cache;
    xRender::GuiRenderCacheLayer layer;
    const GUI::ClipRect noClip{0, 0, 0, 0};
    const int perTexture = quads / kTextures;
    int batches = 0;
    size_t primitives = 0;
    for (auto _ : state) {
        cache.Clear();
        for (int i = 0; i < quads; ++i) {
            const int texture = grouped ? std::min(i / std::max(perTexture, 1), kTextures - 1) : i % kTextures;
            const float x = static_cast<float>((i % 100) * 10);
            const float y = static_cast<float>((i / 100) * 10);
            const GUI::RectCorners rect = GUI::RectCorners::Box(x, y, x + 8, y + 8);
            cache.BeginBatch(nullptr, textures.sprites[static_cast<size_t>(texture)], rect, false, noClip);
            cache.BatchQuads(GUI::ToQuad(rect, GUI::RectCorners::FullTexture(), 0xFFFFFFFF));
            cache.EndBatch();
        }
        batches = cache.GetEntryCount();
        cache.ProcessLayers(layer);
        primitives = layer.Primitives().size();
        cache.Render(layer);
    }
    state.counters["batches"] = batches;
    state.counters["primitives"] = static_cast<double>(primitives);
    state.counters["quads/s"] = benchmark::Counter(static_cast<double>(quads) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
    xRender::eDrawLog::Get().Enable(true);
}

void BM_RenderCacheInterleaved(benchmark::State& state) { Frame(state, false); }
void BM_RenderCacheGrouped(benchmark::State& state) { Frame(state, true); }

BENCHMARK(BM_RenderCacheInterleaved)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderCacheGrouped)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace
