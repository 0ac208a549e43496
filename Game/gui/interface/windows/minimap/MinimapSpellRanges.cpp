// The distance bands of the spell being aimed, drawn as strips from the caster towards the target.
#include <cmath>
#include <limits>

#include "Game/Magic/CostCache.h"
#include "Game/gui/interface/windows/minimap/MagicMinimapProps.h"
#include "Game/gui/interface/windows/minimap/Minimap.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Render.h"
#include "engine/geometry/Box3RayIsector.h"

namespace Game {

namespace {

// The band colour dimmed: alpha a quarter, red, green and blue halved.
uint32_t DimmedBandColour(uint32_t argb) {
    // 0x80FF4020 becomes 0x207F2010: 0x80 >> 2 is 0x20, and 0xFF, 0x40 and 0x20 halve to 0x7F,
    // 0x20 and 0x10. Odd values round down.
    const uint32_t alpha = (argb >> 24) >> 2;
    const uint32_t red = ((argb >> 16) & 0xFFu) >> 1;
    const uint32_t green = ((argb >> 8) & 0xFFu) >> 1;
    const uint32_t blue = (argb & 0xFFu) >> 1;
    return (alpha << 24) | (red << 16) | (green << 8) | blue;
}

// A quarter of the alpha, the full red, green and blue.
uint32_t HighlightBandColour(uint32_t argb) { return (((argb >> 24) >> 2) << 24) | (argb & 0x00FFFFFFu); }

}  // namespace

// Takes the direction from caster to target, finds how far the map rectangle reaches that way, and
// turns the bands into strips in minimap coordinates. Heights are dropped: the work is done in the
// plane z = 0.
void Minimap::DrawSpellRanges(GUI_ZOR_Render& render, const GUI::FPoint& size, const GUI::FPoint& origin,
                              const Vec2& boundsMin, const Vec2& boundsMax) {
    int index = -1;
    Vec3 caster;
    Vec3 target;
    const Magic::CostCache::RangeList& bands = Magic::CostCache::Instance().GetRangeIndex(index, caster, target);
    // index starts at -1, so nothing is drawn unless the cost cache names a band inside the list;
    // an empty list ends here too.
    if (index < 0 || index >= bands.Size()) return;

    Vec2 dir(target.x - caster.x, target.y - caster.y);
    const float lengthSquared = dir.x * dir.x + dir.y * dir.y;
    // With the target on top of the caster there is no direction to normalise and the division
    // would be by almost zero, so the strips run along +x.
    if (lengthSquared <= 1e-5f) {
        dir = Vec2(1.0f, 0.0f);
    } else {
        const float length = std::sqrt(lengthSquared);
        dir = Vec2(dir.x / length, dir.y / length);
    }
    const xGeometry::eLine line{Vec3(caster.x, caster.y, 0.0f), Vec3(dir.x, dir.y, 0.0f)};
    const xGeometry::eBox3 box(Vec3(boundsMin.x, boundsMin.y, -1.0f), Vec3(boundsMax.x, boundsMax.y, 1.0f));
    const xGeometry::eBox3RayIsector isector(line, box);
    // dir has length 1, so the exit parameter is a distance; squared, it compares directly with
    // the bands' squared limits (30 gives 900). Without an intersection the bands are not
    // shortened.
    const float edge = isector.IsIntersect() ? isector.Exit() * isector.Exit() : std::numeric_limits<float>::max();

    const PanelMetrics metrics{origin, size};
    const MagicMinimapProps& props = MagicMinimapProps::Current();
    const Vec2 sideA(-dir.y, dir.x);
    const Vec2 sideB(dir.y, -dir.x);
    // The half width is asked for at this radius, so a strip may be wider at one end than at the
    // other.
    const auto corner = [&](float radius, const Vec2& side) {
        const float half = props.HalfWidth(radius);
        const Vec3 world(caster.x + dir.x * radius + side.x * half, caster.y + dir.y * radius + side.y * half, 0.0f);
        return WorldToMinimap(world, metrics);
    };
    const auto drawBand = [&](const Magic::PriceRange& band, bool highlighted) {
        // With an edge of 900 a band of 400 to 1600 is drawn from 20 to 30, and one starting at
        // 1000 is skipped.
        if (band.minSquared > edge) return;
        const float inner = std::sqrt(band.minSquared);
        const float outer = std::sqrt(std::min(band.maxSquared, edge));
        // The corners go round the strip; the outline below relies on it, joining each point to
        // the next and the last to the first.
        const GUI::FPoint points[4] = {corner(inner, sideA), corner(inner, sideB), corner(outer, sideB), corner(outer, sideA)};
        const auto fill = [&](uint32_t colour) {
            GUI::Quad quad;
            for (int i = 0; i < 4; ++i) quad.vertices[i] = {points[i].x, points[i].y, 0.0f, 0.0f, colour};
            render.DrawQuad(quad);
        };
        fill(DimmedBandColour(band.color));
        if (!highlighted) return;
        fill(HighlightBandColour(band.color));
        const GUI::Color full = GUI::Color::FromPacked(band.color);
        for (int i = 0; i < 4; ++i) render.BuildLineQuad(points[i], points[(i + 1) % 4], full);
    };
    // The aimed band gets a dim fill here as well; drawing it again last puts its highlight and
    // outline over the other strips.
    for (int i = 0; i < bands.Size(); ++i) drawBand(bands[i], false);
    drawBand(bands[index], true);
}

}  // namespace Game
