// Drawing a full-screen texture set of 8-pixel tiles (1920 x 1080: 240 x 135 tiles): draws per
// second when the layout is kept between draws, against laying it out again on every draw (the
// set moves by a pixel each time).
#include <benchmark/benchmark.h>

#include "GUI/SystemLevel/Interfaces/EmptyRender.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/Interfaces/TextureInterface.h"
#include "GUI/SystemLevel/ResourceSystem/PlainResourcesManager.h"
#include "GUI/SystemLevel/ResourceSystem/TextureResourceManager.h"
#include "GUI/SystemLevel/ResourceSystem/TexturesSet.h"
#include "txml/Node.h"

namespace {

class Texture : public GUI::TextureInterface {
public:
    int GetWidth() const override { return 64; }
    int GetHeight() const override { return 64; }
};

// Has every texture and counts the quads it is given.
class CountingRender : public GUI::EmptyRender {
public:
    GUI::TextureInterface* GetTexture(const std::string&) override { return &m_texture; }
    void BatchQuads(const GUI::RectCorners&, const GUI::RectCorners&) override { ++quads; }
    long long quads = 0;

private:
    Texture m_texture;
};

// One autosize cell tiled with an 8 x 8 rectangle, grown to 1920 x 1080.
GUI::TexturesSet& FullScreenSet() {
    static GUI::TexturesSet* set = [] {
        GUI::PlainResourcesManager::Create(nullptr);
        GUI::TextureResourceManager::Instance().AddFromData("TILES", {64, 64}, {{0, 0, 8, 8}});
        TXML::Node node("Texture");
        TXML::Node& structure = node.AddNode("Structure");
        for (const char* kind : {"Row", "Column"}) {
            TXML::Node& track = structure.AddNode(kind);
            track.AddAttrInt(kind[0] == 'R' ? "height" : "width", 8);
            track.AddAttrBool("autosize", true);
            track.AddAttrFloat("autocoef", 1.0f);
        }
        TXML::Node& cell = node.AddNode("Cells").AddNode("Cell");
        cell.AddAttrInt("tuv", 0);
        cell.AddAttrString("mirror", "MF_NONE");
        cell.AddAttrString("stretch", "STM_TILING");
        cell.AddAttrBool("filtering", false);
        auto* made = new GUI::TexturesSet("SCREEN", "TILES");
        made->Load(node);
        made->SetSize({1920, 1080});
        return made;
    }();
    return *set;
}

void DrawSet(benchmark::State& state, bool moveEachDraw) {
    CountingRender render;
    GUI::System::RegisterRender("bench", &render);
    GUI::System::SelectRender("bench");
    GUI::TexturesSet& set = FullScreenSet();
    int x = 0;
    for (auto _ : state) {
        if (moveEachDraw) x ^= 1;
        benchmark::DoNotOptimize(set.Draw({x, 0}, 0xFFFFFFFF));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["quads"] = static_cast<double>(render.quads) / static_cast<double>(state.iterations());
    GUI::System::SelectRender("default_render");
}

void BM_TexturesSetDrawLayoutKept(benchmark::State& state) { DrawSet(state, false); }
void BM_TexturesSetDrawLayoutEachDraw(benchmark::State& state) { DrawSet(state, true); }

BENCHMARK(BM_TexturesSetDrawLayoutKept);
BENCHMARK(BM_TexturesSetDrawLayoutEachDraw);

}  // namespace
