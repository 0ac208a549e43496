/*
 * Draws a grid of texture cells as batched quads. Load reads the row and column tracks and one
 * cell for each crossing; SetSize shares extra pixels among the autosize tracks. Draw lays the
 * grid out again only when the position or size differs from the last layout, and otherwise reuses
 * the stored quads. Layout passes each cell to LayoutCell, which adds one quad or has LayoutTiles
 * fill the area with tiles.
 */
#include "GUI/SystemLevel/ResourceSystem/TexturesSet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "GUI/GUIUtils/RequiredAttributes.h"
#include "GUI/SystemLevel/Interfaces/RenderInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/ResourceSystem/PlainResource.h"
#include "GUI/SystemLevel/ResourceSystem/TextureFlags.h"
#include "GUI/SystemLevel/ResourceSystem/TextureResourceManager.h"
#include "StdLibrary/Std/Assert.h"
#include "txml/Node.h"

namespace GUI {
namespace {

int ParseStretchMode(const std::string& text) {
    if (text == "STM_TILING") return STM_TILING;
    if (text == "STM_MIRROR_TILING") return STM_MIRROR_TILING;
    return STM_SIMPLE;
}

// The size read is the track's minimum: Grow starts from base and adds to current only.
TexturesSet::Track ReadTrack(const TXML::Node& node, const char* sizeName) {
    TexturesSet::Track track;
    track.base = RequiredInt(node, sizeName);
    track.current = track.base;
    track.autosize = RequiredBool(node, "autosize");
    track.autocoef = RequiredFloat(node, "autocoef");
    return track;
}

// The autosize tracks in order take their share of the extra pixels, truncated, until the whole
// (1.0) is handed out; pixels lost to truncation stay unused.
void Grow(std::vector<TexturesSet::Track>& tracks, int extra) {
    // Starting again from base keeps repeated size changes from adding up.
    for (TexturesSet::Track& track : tracks) track.current = track.base;
    if (extra == 0) return;
    float remaining = 1.0f;
    for (TexturesSet::Track& track : tracks) {
        if (!track.autosize) continue;
        // Once the whole is handed out, later tracks get nothing (never a negative share).
        const float share = std::max(0.0f, std::min(track.autocoef, remaining));
        // With 100 extra pixels and coefficients 0.75, 0.5 and 0.5, the tracks get 75, 25 and 0.
        // With 101 pixels and two halves, each gets 50 and one pixel is left over.
        track.current += static_cast<int>(static_cast<float>(extra) * share);
        remaining -= track.autocoef;
    }
}

}  // namespace

TexturesSet::TexturesSet(const std::string& name, const std::string& resourceName)
    : m_name(name), m_resourceName(resourceName) {}

bool TexturesSet::Load(const TXML::Node& node) {
    m_rows.clear();
    m_columns.clear();
    // Makes the next Draw lay out the new cells even at an unchanged position and size.
    m_laidOut = false;
    int totalWidth = 0;
    int totalHeight = 0;
    if (const TXML::Node* structure = node.FindNodePtr("Structure")) {
        for (int i = 0; i < structure->GetNodeCount(); ++i) {
            const TXML::Node& child = structure->GetNode(i);
            if (child.IsName("Row")) {
                m_rows.push_back(ReadTrack(child, "height"));
                totalHeight += m_rows.back().base;
            } else if (child.IsName("Column")) {
                m_columns.push_back(ReadTrack(child, "width"));
                totalWidth += m_columns.back().base;
            }
        }
    }
    m_minimumSize = Size{totalWidth, totalHeight};
    m_size = m_minimumSize;

    const size_t rows = m_rows.size();
    const size_t columns = m_columns.size();
    // Cells are stored row by row: in a grid of three columns, cell 5 is row 1, column 2, counting
    // from 0. The array is sized before the count check, so the indexing in Layout fits the tracks
    // even after a refusal.
    m_cells.assign(rows * columns, Cell());
    const TXML::Node* cellsNode = node.FindNodePtr("Cells");
    const size_t iCellSize = cellsNode ? static_cast<size_t>(cellsNode->GetNodeCount()) : 0;
    if (iCellSize != rows * columns) {
        AssertEx(false, "iCellSize == rows * columns");
        return false;
    }
    for (size_t k = 0; k < iCellSize; ++k) {
        const TXML::Node& child = cellsNode->GetNode(static_cast<int>(k));
        Cell& cell = m_cells[k];
        // Every negative index becomes -1, which marks an empty cell: it keeps its space in the
        // grid but is not drawn.
        cell.tuv = std::max(RequiredInt(child, "tuv"), -1);
        cell.mirror = ParseTextureFlags(RequiredString(child, "mirror"));
        cell.stretch = ParseStretchMode(RequiredString(child, "stretch"));
        cell.filtering = RequiredBool(child, "filtering");
    }

    // A missing resource does not fail the load; Layout then makes no quads and the set draws
    // nothing.
    m_resource = TextureResourceManager::Instance().Find(m_resourceName);
    if (m_resource) m_textureFile = m_resource->textureFile;
    return true;
}

void TexturesSet::SetSize(const Size& size) {
    // A set never shrinks below the sum of its base sizes, so the extra passed to Grow is not
    // negative.
    const int width = std::max(size.width, m_minimumSize.width);
    const int height = std::max(size.height, m_minimumSize.height);
    Grow(m_rows, height - m_minimumSize.height);
    Grow(m_columns, width - m_minimumSize.width);
    // A total of 0, as when a set without columns is given width 0, leaves the stored value alone.
    if (width != 0) m_size.width = width;
    if (height != 0) m_size.height = height;
}

void TexturesSet::Layout(const Point& position) {
    // The layout is recorded before the early return, so a set without a table is not laid out
    // afresh on every Draw.
    m_laidOut = true;
    m_laidPosition = position;
    m_laidSize = m_size;
    m_quads.clear();
    m_quads.reserve(m_rows.size() * m_columns.size());
    if (!m_resource || !m_resource->plainResource) return;

    int yOff = 0;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        int xOff = 0;
        for (size_t j = 0; j < m_columns.size(); ++j) {
            LayoutCell(*m_resource->plainResource, m_cells[i * m_columns.size() + j],
                       static_cast<float>(position.x + xOff), static_cast<float>(position.y + yOff), m_rows[i],
                       m_columns[j]);
            // The next cell starts after the track's size, whatever size this cell's quad has.
            xOff += m_columns[j].current;
        }
        yOff += m_rows[i].current;
    }
}

void TexturesSet::LayoutCell(const PlainResource& plain, const Cell& cell, float x, float y, const Track& row,
                             const Track& column) {
    // For an empty cell this is the whole texture, so its quad has coordinates too, and only the
    // skip flag keeps it from being drawn.
    const TUV& tuv = plain.GetTUV(cell.tuv);
    const bool skip = cell.tuv < 0;
    const PixelSize pixels = plain.GetPixelSize(tuv);
    // A fixed track draws the rectangle at its own size: a 12-pixel rectangle in a fixed 10-pixel
    // column is drawn 12 wide, and the next cell still starts at 10.
    const float height = row.autosize ? static_cast<float>(row.current) : pixels.height;
    const float width = column.autosize ? static_cast<float>(column.current) : pixels.width;

    if (cell.stretch == STM_SIMPLE) {
        m_quads.push_back(LaidQuad{tuv, RectCorners::Box(x, y, x + width, y + height), skip, cell.filtering});
        return;
    }
    // A tile below a pixel (or no number at all) would make endless tiles.
    if (skip || !(pixels.width >= 1.0f) || !(pixels.height >= 1.0f)) {
        m_quads.push_back(LaidQuad{tuv, RectCorners::Box(x, y, x + width, y + height), true, cell.filtering});
        return;
    }
    LayoutTiles(tuv, cell, x, y, width, height, pixels.width, pixels.height);
}

void TexturesSet::LayoutTiles(const TUV& tuv, const Cell& cell, float x, float y, float width, float height,
                              float tileWidth, float tileHeight) {
    // A width of 100 with 32-pixel tiles gives ceil(3.125) = 4 columns, the last one 100 - 96 = 4
    // pixels wide.
    const double columns = std::ceil(static_cast<double>(width) / tileWidth);
    const double rows = std::ceil(static_cast<double>(height) / tileHeight);
    // Written so that a NaN fails it too, as does an area with no width or height.
    if (!(columns > 0.0 && rows > 0.0)) return;
    const bool mirrored = cell.stretch == STM_MIRROR_TILING;
    for (int r = 0; r < static_cast<int>(rows); ++r) {
        const float top = static_cast<float>(r) * tileHeight;
        const float tileH = std::min(tileHeight, height - top);
        for (int c = 0; c < static_cast<int>(columns); ++c) {
            const float left = static_cast<float>(c) * tileWidth;
            const float tileW = std::min(tileWidth, width - left);
            float uL = tuv.topLeft.x, uR = tuv.bottomRight.x;
            float vT = tuv.topLeft.y, vB = tuv.bottomRight.y;
            // A cut tile shows only the matching part of the rectangle at its normal scale: 4 of
            // 32 pixels take 1/8 of the u range. The cut comes before the mirroring, so a mirrored
            // tile shows the same part, flipped.
            if (tileW < tileWidth) uR = uL + (uR - uL) * (tileW / tileWidth);
            if (tileH < tileHeight) vB = vT + (vB - vT) * (tileH / tileHeight);
            // Even tiles, the first included, are flipped and odd ones are not, so neighbours meet
            // at the same texture edge: tile 0 ends at uL, where tile 1 begins.
            if (mirrored && c % 2 == 0) std::swap(uL, uR);
            if (mirrored && r % 2 == 0) std::swap(vT, vB);
            m_quads.push_back(LaidQuad{RectCorners::Box(uL, vT, uR, vB),
                                       RectCorners::Box(x + left, y + top, x + left + tileW, y + top + tileH), false,
                                       cell.filtering});
        }
    }
}

bool TexturesSet::Draw(const Point& position, uint32_t colour) {
    if (!m_laidOut || position != m_laidPosition || m_size != m_laidSize) Layout(position);
    // Having nothing to draw, or no texture to draw with, counts as success.
    if (m_quads.empty()) return true;
    TextureInterface* texture = FetchRenderTexture(m_textureFile);
    if (!texture) return true;

    RenderInterface& render = *System::GetRender();
    const Color batchColour = Color::FromPacked(colour);
    const auto x = static_cast<float>(position.x);
    const auto y = static_cast<float>(position.y);
    const RectCorners bounds =
        RectCorners::Box(x, y, x + static_cast<float>(m_size.width), y + static_cast<float>(m_size.height));
    bool filtering = m_quads.front().filtering;
    render.BeginBatch(texture, batchColour, bounds, filtering);
    for (const LaidQuad& quad : m_quads) {
        if (quad.skip) continue;
        // Filtering is fixed for a whole batch, so a change closes one and opens the next. Quads
        // filtered on, on, off, on take three batches and keep their order.
        if (quad.filtering != filtering) {
            render.EndBatch();
            filtering = quad.filtering;
            render.BeginBatch(texture, batchColour, bounds, filtering);
        }
        render.BatchQuads(quad.uv, quad.rect);
    }
    // Closes the batch still open, whether from before the loop or from the last change of
    // filtering.
    render.EndBatch();
    return true;
}

}  // namespace GUI
