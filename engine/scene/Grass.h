#pragma once
// The grass grid (scene extender "grass", stored with the map): cells `cell` apart from (0, 0),
// each with a density 0..255. Nothing is drawn; updates of a cell rectangle are recorded. The map
// block is {grass {cell 4.0} {size nx ny} {density d}} (one density for every cell) or with nx × ny
// densities, row by row. Without a block the grass does not exist (Active false).
#include <cstdint>
#include <vector>

#include "engine/geometry/Vec2.h"
#include "engine/scene/Extender.h"

namespace xScene {

class eGrassManager : public eExtender {
public:
    struct eCell {
        int x = 0;
        int y = 0;
    };
    struct eRect {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;  // one past the last
        int y1 = 0;
    };

    static eIR_Info static_info;
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    int StorePlace() const override { return PLACE_MAP; }
    // The grass of the current scene, or null.
    static eGrassManager* Get();

    bool Active() const { return !m_density.empty(); }
    float CellSize() const { return m_cell; }
    eRect CellRect() const { return {0, 0, m_nx, m_ny}; }
    eCell WorldToCell(const Vec2& p) const;
    int Density(int x, int y) const;
    void SetDensity(int x, int y, int density);
    // Redraws the cells of a rectangle (recorded).
    void Update(const eRect& rect) { m_updates.push_back(rect); }
    const std::vector<eRect>& Updates() const { return m_updates; }

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;

private:
    float m_cell = 1.0f;
    int m_nx = 0;
    int m_ny = 0;
    std::vector<uint8_t> m_density;
    std::vector<int> m_read;
    std::vector<eRect> m_updates;
};

}  // namespace xScene
