/*
 * Collects the interface's quads into entries that share a sprite and clip rectangle, turns the
 * entries into sprite meshes, and draws them under scissor rectangles. Within a frame, batches are
 * opened, filled and closed first, then ProcessLayers builds the primitives and Render draws them
 * and resets the counts. The two passes are tied by m_scissorIndexes, which holds one value per
 * primitive in layer order, so both sequences must grow together. ProcessLayers clears the layer
 * but appends to the indexes, so Render or Clear has to come between two runs of it.
 */
#include "Game/guiInterfacesImpl/RenderCache.h"

#include <algorithm>
#include <string>

#include "Game/guiInterfacesImpl/GUI_ZOR_Texture.h"
#include "StdLibrary/Std/Assert.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/render/Context.h"
#include "engine/render/Device.h"
#include "engine/render/Operation.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMesh.h"

namespace Game {

namespace {

// Returned by reference so that the constructor and destructor can assign through it; the pointer
// does not own the cache.
RenderCache*& CurrentCache() {
    static RenderCache* current = nullptr;
    return current;
}

struct FRect {
    float minX, minY, maxX, maxY;
};

// Strict on all four sides: rectangles that only touch do not overlap.
bool Overlaps(const FRect& a, const RenderCache::IRect& b) {
    const auto bl = static_cast<float>(b.left), bt = static_cast<float>(b.top);
    const auto br = static_cast<float>(b.right), bb = static_cast<float>(b.bottom);
    return a.minX < br && bl < a.maxX && a.minY < bb && bt < a.maxY;
}

// Rectangles as (x, y, width, height): the common part, with a negative side becoming 0 at 0.
GUI::ClipRect Intersect(const GUI::ClipRect& a, const GUI::ClipRect& b) {
    // The far edges are inclusive, hence the -1 and +1: x 10 width 20 covers 10..29, x 25 width 10
    // covers 25..34, and the common part is x 25, width 29 - 25 + 1 = 5.
    GUI::ClipRect r;
    r.x = std::max(a.x, b.x);
    r.y = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width - 1, b.x + b.width - 1);
    const int bottom = std::min(a.y + a.height - 1, b.y + b.height - 1);
    r.width = right - r.x + 1;
    r.height = bottom - r.y + 1;
    if (r.width < 0) r.x = r.width = 0;
    if (r.height < 0) r.y = r.height = 0;
    return r;
}

// Overwrites a leftover slot while there is one and grows the vector only at its end, so count
// never exceeds the size. Slots at or past count hold stale values from earlier frames.
template <class T>
void Put(std::vector<T>& store, int& count, const T& value) {
    if (count == static_cast<int>(store.size()))
        store.push_back(value);
    else
        store[static_cast<size_t>(count)] = value;
    ++count;
}

}  // namespace

// The vectors start with ready-made slots while the counts stay 0. The white texture is only
// constructed here; BeginBatch loads it when a batch has no other sprite.
RenderCache::RenderCache()
    : m_entries(128), m_scissors(128), m_scissorIndexes(1024),
      m_white(std::make_unique<GUI_ZOR_Texture>(kWhiteTexture)) {
    CurrentCache() = this;
}

RenderCache::~RenderCache() {
    // A newer cache may have taken over as current; destroying an older one must not unset it.
    if (CurrentCache() == this) CurrentCache() = nullptr;
}

RenderCache* RenderCache::Current() { return CurrentCache(); }

// Quads and rectangles stay in their slots until TakeEntry reuses them. An open batch is not
// closed by this.
void RenderCache::Clear() {
    m_entryCount = 0;
    m_scissorCount = 0;
    m_indexCount = 0;
}

void RenderCache::BeginBatch(GUI_ZOR_Texture* texture, eSprite* sprite, const GUI::RectCorners& corners,
                             bool filtered, const GUI::ClipRect& clip) {
    Assert(ctx.isUsed == false);
    ctx.texture = texture;
    ctx.sprite = sprite;
    ctx.entry = -1;
    ctx.isUsed = true;
    ctx.clip = clip;

    eSprite* batchSprite = sprite;
    if (!batchSprite && texture) {
        texture->Load();
        batchSprite = filtered && texture->GetFilteredSprite() ? texture->GetFilteredSprite() : texture->GetSprite();
    }
    // Reached without a texture, and also when the texture has no sprite after loading.
    if (!batchSprite) {
        m_white->Load();
        batchSprite = m_white->GetSprite();
    }

    // Corners may arrive mirrored: topLeft.x 50 with bottomRight.x 10 gives minX 10 and maxX 50,
    // as Overlaps needs.
    const FRect rect{std::min(corners.topLeft.x, corners.bottomRight.x), std::min(corners.topLeft.y, corners.bottomRight.y),
                     std::max(corners.topLeft.x, corners.bottomRight.x), std::max(corners.topLeft.y, corners.bottomRight.y)};

    // The oldest entry of the same sprite and clip that nothing drawn since overlaps.
    int candidate = -1;
    // Walks from newest to oldest. With both clip sides at 0 or more, the first entry that does
    // not match ends the search; with a negative side, entries that do not match are stepped over.
    // With entries A and B, a batch matching A and overlapping neither joins A only in the
    // negative case; otherwise it stops at B and gets a new entry.
    for (int i = m_entryCount - 1; i >= 0; --i) {
        const Entry& entry = m_entries[static_cast<size_t>(i)];
        bool covered = false;
        // The bounds enclose each rectangle of the entry, so missing them rules out the inner
        // loop.
        if (Overlaps(rect, entry.bounds)) {
            for (const IRect& drawn : entry.rects) {
                if (Overlaps(rect, drawn)) {
                    covered = true;
                    break;
                }
            }
        }
        // Tested before the match, so an overlapped entry is not joined even when its sprite and
        // clip are the same.
        if (covered) break;
        if (entry.sprite && entry.sprite == batchSprite && entry.drawMode == kDrawModeQuads && entry.clip == clip)
            candidate = i;
        else if (clip.width >= 0 && clip.height >= 0)
            break;
    }

    // TakeEntry may reallocate m_entries, so the context keeps an index, not a pointer. It has
    // also raised m_entryCount by the next line, which makes the new entry the last one.
    Entry& entry = candidate >= 0 ? m_entries[static_cast<size_t>(candidate)] : TakeEntry(batchSprite, clip);
    ctx.entry = candidate >= 0 ? candidate : m_entryCount - 1;

    const IRect truncated{static_cast<int>(rect.minX), static_cast<int>(rect.minY), static_cast<int>(rect.maxX),
                          static_cast<int>(rect.maxY)};
    // A new entry's bounds are all 0, and merging with them would stretch a first rectangle at
    // 100..200 to 0..200.
    if (entry.rects.empty()) {
        entry.bounds = truncated;
    } else {
        entry.bounds.left = std::min(entry.bounds.left, truncated.left);
        entry.bounds.top = std::min(entry.bounds.top, truncated.top);
        entry.bounds.right = std::max(entry.bounds.right, truncated.right);
        entry.bounds.bottom = std::max(entry.bounds.bottom, truncated.bottom);
    }
    entry.rects.push_back(truncated);
}

// Clearing the vectors keeps their capacity for the new frame. The reference holds only until a
// later call grows m_entries.
RenderCache::Entry& RenderCache::TakeEntry(eSprite* sprite, const GUI::ClipRect& clip) {
    if (m_entryCount == static_cast<int>(m_entries.size())) m_entries.emplace_back();
    Entry& entry = m_entries[static_cast<size_t>(m_entryCount++)];
    entry.sprite = sprite;
    entry.drawMode = kDrawModeQuads;
    entry.clip = clip;
    entry.bounds = IRect{};
    entry.quads.clear();
    entry.rects.clear();
    return entry;
}

void RenderCache::BatchQuads(const GUI::Quad& quad) {
    Assert(ctx.isUsed == true);
    if (!ctx.isUsed || ctx.entry < 0) return;
    m_entries[static_cast<size_t>(ctx.entry)].quads.push_back(quad);
}

void RenderCache::ProcessLayers(xRender::eLayer2d& layer) {
    Assert(ctx.isUsed == false);
    // Done before the empty check, so a frame without entries leaves no old primitives in the
    // layer.
    layer.ClearPrimitives();
    if (m_entryCount == 0) return;
    m_screen = IRect{0, 0, xRender::screen.Width(), xRender::screen.Height()};

    for (int number = 0; number < m_entryCount; ++number) {
        const Entry& entry = m_entries[static_cast<size_t>(number)];
        // Skipped before an index is stored, so primitives and indexes stay paired.
        if (entry.quads.empty()) continue;
        if (entry.drawMode != kDrawModeQuads) StdLib::FatalError("Unknown draw mode: %d!", entry.drawMode);

        size_t first = 0;
        int remaining = static_cast<int>(entry.quads.size());
        while (remaining > 0) {
            int n = remaining;
            const int available = xRender::AvailableMeshQuads();
            // When the quads do not fit, the space left is used unless it is under a third of a
            // full mesh. With a maximum of 900 and 1000 quads to place, 400 available gives n =
            // 400 and leaves 600 for the next round, while 200 available gives n = 900.
            if (available < n) {
                const int maximum = xRender::MaxMeshQuads();
                n = std::min(n, available < maximum / 3 ? maximum : available);
            }
            std::unique_ptr<xRender::eSpriteMesh> mesh = n > 0 ? xRender::AllocateMesh(n) : nullptr;
            if (!mesh) {
                xConsole::eWriter() << "Warning: Skip render layer gui from " << std::to_string(number + 1)
                                    << " : count " << std::to_string(m_entryCount - number) << xConsole::endl;
                m_entryCount = 0;
                return;
            }

            const eSprite* sprite = entry.sprite;
            float w = 1.0f, h = 1.0f, kx = 1.0f, ky = 1.0f;
            // Scales quad coordinates from the region to its surface: a region 100 wide on a
            // surface 128 wide gives kx = 0.78125. Without a surface size the region's own is used
            // and the factor is 1.
            if (sprite) {
                const auto& region = sprite->Region();
                const float regionW = static_cast<float>(region.right - region.left);
                const float regionH = static_cast<float>(region.bottom - region.top);
                w = sprite->SurfaceWidth() > 0 ? static_cast<float>(sprite->SurfaceWidth()) : regionW;
                h = sprite->SurfaceHeight() > 0 ? static_cast<float>(sprite->SurfaceHeight()) : regionH;
                if (w > 0.0f) kx = regionW / w;
                if (h > 0.0f) ky = regionH / h;
            }
            const float texelU = sprite && w > 0.0f ? 1.0f / w : 0.0f;
            const float texelV = sprite && h > 0.0f ? 1.0f / h : 0.0f;

            auto& vertices = mesh->Vertices();
            // Quad vertices run TL, TR, BR, BL; the mesh takes TL, BL, TR, BR.
            static constexpr int kOrder[4] = {0, 3, 1, 2};
            for (int q = 0; q < n; ++q) {
                const GUI::Quad& quad = entry.quads[first + static_cast<size_t>(q)];
                for (int k = 0; k < 4; ++k) {
                    const int from = kOrder[k];
                    const GUI::QuadVertex& in = quad.vertices[from];
                    xRender::eSpriteVertex& out = vertices[static_cast<size_t>(q * 4 + k)];
                    out.x = in.x - 0.5f;
                    out.y = in.y - 0.5f;
                    out.z = 0.0f;
                    out.f0 = out.f1 = 0.0f;
                    out.weight = 1.0f;
                    // Keeps the low 24 bits and replaces the top byte: 0xFF112233 becomes
                    // 0x40112233.
                    out.color = m_console ? ((in.colour & 0x00FFFFFFu) | kConsoleAlpha) : in.colour;
                    // Vertices 1 and 2 are the right side, 2 and 3 the bottom; these are pulled in
                    // by one texel. With kx = 0.78125 and a surface 128 wide, u = 1 becomes
                    // 0.7734375.
                    out.u = in.u * kx - (from == 1 || from == 2 ? texelU : 0.0f);
                    out.v = in.v * ky - (from == 2 || from == 3 ? texelV : 0.0f);
                }
            }
            auto primitive = std::make_unique<xRender::ePrimitive>();
            // Stored for each mesh, including further meshes of a split entry; -1 means no scissor
            // and stays for a clip with a side of 0 or less.
            Put(m_scissorIndexes, m_indexCount, -1);
            if (entry.clip.width > 0 && entry.clip.height > 0) {
                // The screen starts at 0, 0, so its right and bottom serve as width and height.
                const GUI::ClipRect screen{m_screen.left, m_screen.top, m_screen.right, m_screen.bottom};
                const GUI::ClipRect cut = Intersect(entry.clip, screen);
                if (cut.width > 0 && cut.height > 0) {
                    Put(m_scissors, m_scissorCount, IRect{cut.x, cut.y, cut.x + cut.width, cut.y + cut.height});
                    m_scissorIndexes[static_cast<size_t>(m_indexCount - 1)] = m_scissorCount - 1;
                }
            }
            primitive->Prepare(sprite, "sprite.gui_batching", Matrix44::IDENTITY);
            primitive->Close(std::move(mesh));
            layer.Insert(std::move(primitive));
            first += static_cast<size_t>(n);
            remaining -= n;
        }
    }
}

void RenderCache::Render(xRender::eLayer2d& renderLayer) {
    if (xRender::eContext* context = xRender::eContext::Current()) context->SetupDefaultTarget(true);
    xRender::dev.BeginScene();
    // The vector's own size counts unused slots, so the number of indexes must come from
    // m_indexCount.
    struct {
        int count;
        size_t size() const { return static_cast<size_t>(count); }
    } userDataList{m_indexCount};
    Assert(renderLayer.Primitives().size() == userDataList.size());

    const size_t drawn = std::min(renderLayer.Primitives().size(), userDataList.size());
    int previous = -1;
    for (size_t i = 0; i < drawn; ++i) {
        const int index = m_scissorIndexes[i];
        // Device state changes only when the index does. Starting from -1 presumes the scissor
        // test is off on entry.
        if (index != previous) {
            if (index == -1) {
                xRender::dev.SetScissorTest(false);
            } else {
                const IRect& r = m_scissors[static_cast<size_t>(index)];
                xRender::dev.SetScissorRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
                xRender::dev.SetScissorTest(true);
            }
            previous = index;
        }
        const xRender::ePrimitive& primitive = *renderLayer.Primitives()[i];
        renderLayer.RenderPrepare(primitive);
        primitive.Execute();
    }
    if (previous != -1) xRender::dev.SetScissorTest(false);
    xRender::dev.EndScene();
    renderLayer.ClearPrimitives();
    Clear();
}

}  // namespace Game
