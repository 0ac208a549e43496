#pragma once
// How safe each part of the map is for each kingdom (scene extender "safety_field"): one grid of
// values per kingdom over the whole map, centred on the world origin. Every
// "zqSafetyField_UpdatePeriod" seconds the grids are cleared and the sources add themselves again
// (event 7000194): safety emitters add their strength around them, positively for their own and
// allied kingdoms and negatively for enemy ones; a fear flag subtracts in its own kingdom's grid.
// Event 7000195 follows, with the grids complete. A negative value means danger.
//
// A world point (x, y) lies in column (width / 2 + x) / column spacing and row (height / 2 + y) /
// row spacing; width and height are the map clipper's extent, taken at the first update (32 x 32
// cells by default).
//
// Saved form (always): {widthresolution 32.0} {heightresolution 32.0} {widthcellspacing 2.0}
// {heightcellspacing 2.0} with the mission. "timer" and "updateperiod" of older saves are passed
// over. A saved game keeps what the next updates read in the state (SafetyFieldState.cpp):
// {due <ms>} (the update timer's due moment, 0 before the first update), and once the field was
// first updated {extent <width> <height>} and {grid "<kingdom>" <value> ...} per kingdom in order,
// the values column by column. A save without them rebuilds the grids at the first update.
#include <vector>

#include "Game/EntityExtenders/QuantTimer.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Units/SafetyEmission.h"
#include "engine/core/Eventable.h"
#include "engine/core/SetVariable.h"
#include "engine/core/Tag.h"
#include "engine/geometry/Vec3.h"
#include "engine/scene/Extender.h"

namespace Game {

class SafetyField : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "safety_field";
    static constexpr int EV_EMIT = EV_SAFETY_EMIT;
    static constexpr int EV_UPDATED = 7000195;
    // A kingdom's grid is resized with the resolution only up to this many cells a side: the
    // resolution is saved data.
    static constexpr int MAX_RESOLUTION = 1024;

    struct Record {
        KingdomDescriptor kingdom;
        std::vector<std::vector<float>> grid;  // grid[column][row]
    };
    struct Cell {
        int column;
        int row;
    };

    SafetyField();
    ~SafetyField() override;

    // The current scene's field, or null.
    static SafetyField* Get();
    // "zqSafetyField_UpdatePeriod" (2.0 s; refused in a multiplayer game).
    static xSet::eFloat& UpdatePeriod();

    // Adds the strength to the cells within the radius of the position: in the kingdom's grid only
    // (ownOnly), else in every grid weighted by the kingdom's relation to its kingdom (enemy -1,
    // neutral 0, ally and same +1).
    void Emit(const KingdomDescriptor& kingdom, const Vec3& position, float radius, float strength, bool ownOnly);
    // The kingdom's value in the cell holding the position; 0 without a grid.
    float GetValueAt(const KingdomDescriptor& kingdom, const Vec3& position) const;
    // grid[column][row] of the kingdom (the indices inside the grid); 0 without a grid.
    float GetValue(const KingdomDescriptor& kingdom, int column, int row) const;
    Cell WorldToCell(const Vec3& position) const;
    void AddKingdom(const KingdomDescriptor& kingdom);
    void RemoveKingdom(const KingdomDescriptor& kingdom);
    void RebuildGrids();
    // The kingdom's record, or null.
    const Record* FindRecord(const KingdomDescriptor& kingdom) const;

    float WidthResolution() const { return m_widthResolution; }
    float HeightResolution() const { return m_heightResolution; }
    int Columns() const;
    int Rows() const;
    float WidthCellSpacing() const { return m_widthCellSpacing; }
    float HeightCellSpacing() const { return m_heightCellSpacing; }
    bool IsInitialised() const { return m_initialised; }
    const std::vector<Record>& Records() const { return m_grids; }

    // Writes the kingdom's grid as text: its name, an empty line, then one line per row with the
    // values of that row in column order, each followed by a space. Nothing without a grid.
    void Dump(const KingdomDescriptor& kingdom, std::ostream& out) const;

    void Quant(unsigned step) override;
    void Init() override;
    void Destroy() override {}
    void HandleEvent(const eEvent& event) override;
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    int StorePlace() const override { return xScene::PLACE_MISSION | xScene::PLACE_STATE; }
    void StoreTo(xIo::xSdl::eWriter& writer, int place) override;
    void LoadFrom(xIo::xSdl::eReader& reader, int place) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    const eIR_Info& E_StaticInfo() const override;

private:
    // The saved game's part (SafetyFieldState.cpp).
    void StoreState(xIo::xSdl::eWriter& writer) const;
    void LoadState(xIo::xSdl::eReader& reader);

    Record* FindRecord(const KingdomDescriptor& kingdom);
    // The first update: the map's extent and the spacings, then the grids.
    void Initialise();
    void Clear();
    // A coordinate's cell index clamped to [0, count - 1].
    static int ClampIndex(float cell, int count);
    // While the sources emit: the weights of the kingdom's emissions in each grid, in the grids'
    // order, made at its first emission; null where a relation is of an unknown type.
    const std::vector<float>* FactorsFrom(const KingdomDescriptor& kingdom);

    // One kingdom's weights for the rebuild that runs (emptied when it ends or the grids change).
    struct FactorRow {
        eTag kingdom;
        std::vector<float> factors;
        bool known;
    };

    std::vector<Record> m_grids;
    float m_widthResolution = 32.0f;
    float m_heightResolution = 32.0f;
    float m_widthCellSpacing = 1.0f;
    float m_heightCellSpacing = 1.0f;
    float m_width = 1.0f;
    float m_height = 1.0f;
    bool m_initialised = false;
    bool m_emitting = false;
    std::vector<FactorRow> m_factorRows;
    AI::QuantTimer m_updateTimer{"Safety field update timer"};
};

}  // namespace Game
