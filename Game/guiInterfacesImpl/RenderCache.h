#pragma once
// The interface's drawing between the library's draw pass and the engine's render passes. Each
// batch the render back end opens goes into an entry of its sprite and clip rectangle - an older
// entry when nothing drawn since lies under it, so the drawing order of overlapping elements is
// kept - and each entry becomes sprite meshes, one engine primitive per mesh, drawn with the
// entry's scissor rectangle.
//
//   cache.BeginBatch(texture, nullptr, corners, false, clip);   // the back end, per batch
//   cache.BatchQuads(quad);
//   cache.EndBatch();
//   cache.ProcessLayers(layer);   // the engine's "sprite.gui_cache" operation: meshes, primitives
//   cache.Render(layer);          // the "sprite.gui_batching" layer: scissors, draws, then empty
//
// The stores are kept from frame to frame: emptying the cache only sets their counts to 0.
// One cache is current at a time (the last made); the engine's two operations use it.
#include <memory>
#include <vector>

#include "GUI/SystemLevel/Interfaces/RenderTypes.h"

namespace xRender {
class eLayer2d;
namespace xSprite {
class eSprite;
}
}  // namespace xRender

namespace Game {

class GUI_ZOR_Texture;

class RenderCache {
public:
    using eSprite = xRender::xSprite::eSprite;

    static constexpr const char* kWhiteTexture = "resource/interface/Pansiel/Textures/system/_gui_white.dds";
    static constexpr int kDrawModeQuads = 1;
    // Colour of every vertex while the console is shown: its alpha replaced by this.
    static constexpr uint32_t kConsoleAlpha = 0x40000000u;

    struct IRect {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool operator==(const IRect&) const = default;
    };

    struct Entry {
        eSprite* sprite = nullptr;
        std::vector<GUI::Quad> quads;
        // The rectangles of the batches merged into the entry.
        std::vector<IRect> rects;
        int drawMode = kDrawModeQuads;
        IRect bounds;
        GUI::ClipRect clip;
    };

    // The open batch.
    struct BatchContext {
        GUI_ZOR_Texture* texture = nullptr;
        eSprite* sprite = nullptr;
        int entry = -1;
        bool isUsed = false;
        GUI::ClipRect clip;
    };

    RenderCache();
    ~RenderCache();
    RenderCache(const RenderCache&) = delete;
    RenderCache& operator=(const RenderCache&) = delete;

    // The cache the engine's operations use, or null.
    static RenderCache* Current();

    // Opens a batch on the sprite given, else on the texture's sprite (its filtered one when asked
    // for and present), else on the white texture's. A batch already open is an assertion.
    void BeginBatch(GUI_ZOR_Texture* texture, eSprite* sprite, const GUI::RectCorners& corners, bool filtered,
                    const GUI::ClipRect& clip);
    // Without an open batch, an assertion and nothing is added.
    void BatchQuads(const GUI::Quad& quad);
    void EndBatch() { ctx.isUsed = false; }
    void Clear();

    // The entries become primitives of the layer. When the engine refuses a mesh, the console
    // is told which entries are skipped and the rest of the frame is left out; the primitives made
    // before keep their scissor indexes.
    void ProcessLayers(xRender::eLayer2d& layer);
    // Draws the layer's primitives with their scissor rectangles, then empties the cache and the
    // layer.
    void Render(xRender::eLayer2d& renderLayer);

    void SetConsoleShown(bool shown) { m_console = shown; }
    bool IsConsoleShown() const { return m_console; }

    // ---- what a frame holds (tests, benchmarks)
    int GetEntryCount() const { return m_entryCount; }
    const Entry& GetEntry(int index) const { return m_entries[static_cast<size_t>(index)]; }
    int GetScissorCount() const { return m_scissorCount; }
    const IRect& GetScissor(int index) const { return m_scissors[static_cast<size_t>(index)]; }
    int GetScissorIndexCount() const { return m_indexCount; }
    int GetScissorIndex(int index) const { return m_scissorIndexes[static_cast<size_t>(index)]; }
    GUI_ZOR_Texture& GetWhiteTexture() { return *m_white; }

private:
    Entry& TakeEntry(eSprite* sprite, const GUI::ClipRect& clip);
    void EmitPrimitive(xRender::eLayer2d& layer, const Entry& entry, size_t first, int count);

    BatchContext ctx;
    bool m_console = false;
    IRect m_screen;
    std::vector<Entry> m_entries;
    int m_entryCount = 0;
    std::vector<IRect> m_scissors;
    int m_scissorCount = 0;
    std::vector<int> m_scissorIndexes;
    int m_indexCount = 0;
    std::unique_ptr<GUI_ZOR_Texture> m_white;
};

}  // namespace Game
