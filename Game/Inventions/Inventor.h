#pragma once
// One research: the invention, the building that researches it, the progress (0 at the start,
// complete at 1), the payer (a treasure keeper's registry id, or none) and the kingdom of the
// building. A research made for a building pays the invention's cost at once; one restored from a
// saved game was paid when it began, so it is not charged again.
//
// Saved form: {building 0x0005} (when the building exists) {progress 0.25} {payer 3}. A progress
// that is not a number from 0 to 1 refuses the research (std::runtime_error).
#include <list>
#include <memory>

#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/SoftLink.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class Building;
class InventionInfo;
class TreasureKeeper;

class Inventor : public Utility::ISDLSerialized {
public:
    // The registry's "none" id.
    static constexpr int NO_PAYER = -1;
    // A research of no length completes at once.
    static constexpr float INSTANT_TIME = 0.00001f;

    // A new research for the building (may be null), paid by the keeper.
    Inventor(const InventionInfo* invention, Building* building, TreasureKeeper& payer);
    // A research restored from its saved block.
    Inventor(const InventionInfo* invention, xIo::xSdl::eReader& reader);

    // Advances the progress by the quant step over the research time.
    void Update();
    bool IsComplete() const { return m_progress >= 1.0f; }
    float GetProgress() const { return m_progress; }

    // The invention's name (the empty tag without one).
    eTag GetInvention() const;
    const InventionInfo* GetInfo() const { return m_invention; }
    // The researching building's extender; null once the entity is gone or has none.
    Building* GetBuilding() const;
    xEntity::eEntity* GetBuildingEntity() const { return m_building.Get(); }
    // A research restored inside its own building (a laboratory) takes that building.
    void SetBuilding(xEntity::eEntity* building);
    int GetPayer() const { return m_payer; }
    // The kingdom of the building when the research was made or restored; the building's kingdom
    // now when that was none.
    KingdomDescriptor GetKingdom() const;

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

private:
    // Charges the cost to the payer, reporting on the console what keeps it from being paid.
    void Pay();

    const InventionInfo* m_invention;
    eSoftLink<xEntity::eEntity> m_building;
    float m_progress = 0.0f;
    int m_payer = NO_PAYER;
    KingdomDescriptor m_kingdom;
};

// Saves a queue: {inventor "<invention>" <the research's block>} per research, in order.
void SaveInventors(xIo::xSdl::eWriter& writer, const std::list<std::unique_ptr<Inventor>>& queue);
// Restores a saved research into the queue; one inside a building's own block (a laboratory's)
// takes that building when it names none. Malformed data (xIo::xSdl::EFormat) refuses the load;
// a research refused for its values is written on the console and left out.
void LoadInventor(xIo::xSdl::eReader& reader, const InventionInfo& info, std::list<std::unique_ptr<Inventor>>& queue,
                  xEntity::eEntity* home);

}  // namespace Game
