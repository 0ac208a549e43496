#include "engine/render/Fog.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/SetRegistry.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Fog.h"
#include "engine/scene/SceneEvents.h"

namespace xRender::xFog {

namespace {

constexpr int DEFAULT_SIDE = 512;
constexpr int MAX_SIDE = 4096;
constexpr uint32_t OPEN = 0xFFFFFFFFu;

struct eMaps {
    std::unique_ptr<eSurface> system;
    std::unique_ptr<eSurface> video;
};
eMaps& Maps() {
    static eMaps maps;
    return maps;
}

eSurface* Made(std::unique_ptr<eSurface>& surface) {
    if (!surface) {
        const int side = MapSide();
        surface = std::make_unique<eSurface>(side, side);
    }
    return surface.get();
}

}  // namespace

xSet::eInt* MapSize() { return static_cast<xSet::eInt*>(xSet::Search("r_fog_map_size", xSet::eType::Int)); }

int MapSide() {
    const xSet::eInt* size = MapSize();
    const int value = size ? size->Get() : DEFAULT_SIDE;
    return value >= 1 && value <= MAX_SIDE ? value : DEFAULT_SIDE;
}

eSurface* SystemMemoryFogmap() { return Made(Maps().system); }
eSurface* VideoMemoryFogmap() { return Made(Maps().video); }

void ClearAccumulativeFogmap() { VideoMemoryFogmap()->Fill(0); }

void ForceRestoreFogmapFromSystemMemory() { LoadSurfaceFromSurface(*VideoMemoryFogmap(), *SystemMemoryFogmap(), FILTER_BOX); }

void OpenCircle(const Vec3& centre, float radius) {
    const xScene::eClipper* clipper = xScene::ClipperCommon();
    if (!clipper || !(radius > 0.0f) || !std::isfinite(radius)) return;
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) return;
    const float spanX = clipper->X1() - clipper->X0();
    const float spanY = clipper->Y1() - clipper->Y0();
    if (!(spanX > 0.0f) || !(spanY > 0.0f)) return;
    eSurface& map = *VideoMemoryFogmap();
    const int side = map.Width();
    // Texel (i, j) covers x from X0 + i * spanX / side, y from Y0 + j * spanY / side; it opens when
    // its centre lies in the circle.
    const float tx = spanX / static_cast<float>(side);
    const float ty = spanY / static_cast<float>(side);
    const int i0 = std::max(0, static_cast<int>(std::floor((centre.x - radius - clipper->X0()) / tx)));
    const int i1 = std::min(side - 1, static_cast<int>(std::floor((centre.x + radius - clipper->X0()) / tx)));
    const int j0 = std::max(0, static_cast<int>(std::floor((centre.y - radius - clipper->Y0()) / ty)));
    const int j1 = std::min(map.Height() - 1, static_cast<int>(std::floor((centre.y + radius - clipper->Y0()) / ty)));
    if (i0 > i1) return;
    const float r2 = radius * radius;
    const float x0 = clipper->X0();
    // A row's texels in the circle are one run: the texel centre's offset grows with i, so its
    // square falls and then rises. The run's ends are estimated from the root and then settled by
    // the texel test itself, so exactly the texels the test passes open, a row written at once
    // instead of a test per texel of the circle's box.
    const auto column = [side](float at) { return static_cast<int>(std::clamp(at, -1.0f, static_cast<float>(side))); };
    const float middle = (centre.x - x0) / tx - 0.5f;
    const int nearest = std::clamp(column(std::round(middle)), i0, i1);
    uint32_t* pixels = map.Image().pixels.data();
    for (int j = j0; j <= j1; ++j) {
        const float dy = clipper->Y0() + (static_cast<float>(j) + 0.5f) * ty - centre.y;
        const auto inside = [&](int i) {
            const float dx = x0 + (static_cast<float>(i) + 0.5f) * tx - centre.x;
            return dx * dx + dy * dy <= r2;
        };
        // A texel of the run, if there is one: the nearest to the centre's column or beside it.
        int member = -1;
        for (int i = std::max(i0, nearest - 2); i <= std::min(i1, nearest + 2) && member < 0; ++i)
            if (inside(i)) member = i;
        if (member < 0) continue;
        const float half = dy * dy < r2 ? std::sqrt(r2 - dy * dy) : 0.0f;
        int lo = std::clamp(column(std::ceil(middle - half / tx)), i0, member);
        if (inside(lo)) {
            while (lo > i0 && inside(lo - 1)) --lo;
        } else {
            while (!inside(lo)) ++lo;
        }
        int hi = std::clamp(column(std::floor(middle + half / tx)), member, i1);
        if (inside(hi)) {
            while (hi < i1 && inside(hi + 1)) ++hi;
        } else {
            while (!inside(hi)) --hi;
        }
        uint32_t* row = pixels + static_cast<size_t>(j) * static_cast<size_t>(side);
        std::fill(row + lo, row + hi + 1, OPEN);
    }
}

void PaintRenderAreas() {
    const xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    if (!fog || !fog->Enabled()) return;
    for (const xScene::xFog::eAreaCircle* area : fog->Areas()) {
        if (area) OpenCircle(area->Position(), area->Radius());
    }
}

void Reinitialise() {
    Maps() = eMaps();
    SystemMemoryFogmap();
    VideoMemoryFogmap();
    eEvent(xScene::EV_FOG_MAP_REINIT).Send();
}

void Reset() { Maps() = eMaps(); }

}  // namespace xRender::xFog
