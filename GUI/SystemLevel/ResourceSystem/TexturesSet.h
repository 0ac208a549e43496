#pragma once
// A resizable picture made of a grid of rectangles of one texture resource: frames and
// backgrounds whose corners keep their size while edges and middle grow. Rows and columns keep
// their declared size or, when "autosize", also take a share ("autocoef") of the extra space;
// each cell shows one rectangle stretched, tiled, or tiled with every other tile mirrored.
//
// One set of "texture_sets.xml" (see GUI::TexturesSetManager):
//   <Texture name="FRAME" file="FRAMES">
//     <Structure>
//       <Row height="8" autosize="false" autocoef="0"/>  <Column width="8" .../>  ...
//     </Structure>
//     <Cells>
//       <Cell tuv="0" mirror="MF_NONE" stretch="STM_SIMPLE" filtering="false"/>  ... row by row
//     </Cells>
//   </Texture>
// A negative "tuv" leaves its cell empty. A tiled cell whose tile is less than a pixel wide or
// high draws nothing.
//
// The quads are computed on the first draw and again only after a move or a resize; a draw walks
// them, one render batch per run of quads with the same filtering.
#include <string>
#include <vector>

#include "GUI/SystemLevel/Interfaces/RenderTypes.h"
#include "GUI/SystemLevel/ResourceSystem/GUITexture.h"

namespace TXML {
class Node;
}

namespace GUI {

class PlainResource;
struct TextureResource;
struct TUV;

enum StretchMode { STM_SIMPLE = 0, STM_TILING = 1, STM_MIRROR_TILING = 2 };

class TexturesSet : public GUITexture {
public:
    // One row or column.
    struct Track {
        int current = 0;  // pixels, after the last SetSize
        int base = 0;     // pixels, as declared
        bool autosize = false;
        float autocoef = 0.0f;  // its share of the extra space
    };
    struct Cell {
        int tuv = 0;  // -1: empty
        int mirror = 0;  // read and kept; drawing does not use it
        int stretch = STM_SIMPLE;
        bool filtering = false;
    };
    // One piece of the layout; corners left-top, right-top, left-bottom, right-bottom.
    struct LaidQuad {
        RectCorners uv;
        RectCorners rect;
        bool skip = false;
        bool filtering = false;
    };

    TexturesSet(const std::string& name, const std::string& resourceName);

    // Reads the "Structure" and "Cells" of the set's node and finds its texture resource. A
    // missing attribute throws TXML::EValueNotFound; a cell count other than rows × columns
    // fails the check "iCellSize == rows * columns" and answers false.
    bool Load(const TXML::Node& node);

    bool Draw(const Point& position, uint32_t colour) override;
    // Never below the minimum size; the autosize tracks share the extra space.
    void SetSize(const Size& size) override;
    Size GetSize() const override { return m_size; }
    const std::string& GetName() const override { return m_name; }
    TextureInterface* GetRenderTexture() const override { return m_renderTexture; }

    // The sum of the declared column widths and row heights.
    Size GetMinimumSize() const { return m_minimumSize; }
    const std::vector<Track>& GetRows() const { return m_rows; }
    const std::vector<Track>& GetColumns() const { return m_columns; }
    const std::vector<Cell>& GetCells() const { return m_cells; }
    // The quads of the last layout.
    const std::vector<LaidQuad>& GetQuads() const { return m_quads; }

private:
    void Layout(const Point& position);
    void LayoutCell(const PlainResource& plain, const Cell& cell, float x, float y, const Track& row,
                    const Track& column);
    void LayoutTiles(const TUV& tuv, const Cell& cell, float x, float y, float width, float height, float tileWidth,
                     float tileHeight);

    std::string m_name;
    std::string m_resourceName;
    std::string m_textureFile;
    Size m_minimumSize;
    Size m_size;
    std::vector<Cell> m_cells;
    std::vector<Track> m_rows;
    std::vector<Track> m_columns;
    TextureResource* m_resource = nullptr;

    bool m_laidOut = false;
    Point m_laidPosition;
    Size m_laidSize;
    std::vector<LaidQuad> m_quads;
};

}  // namespace GUI
