#pragma once
// The prerequisites of one upgrade level: one building prerequisite (BuildingPrerequsity.h) that
// the building's trade commodity assigns when asked (7000327); left empty, it is met.
//
// Saved form: {building_prerequsity {buildings "workshop_2"}}.
#include "Game/Buildings/BuildingPrerequsity.h"

namespace Game {

class UpgradePrerequsities : public Prerequesity {
public:
    BuildingPrerequsity& Buildings() { return m_buildings; }
    const BuildingPrerequsity& Buildings() const { return m_buildings; }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    void EditPage() override { m_buildings.EditPage(); }
    bool IsActive() const override { return m_buildings.IsActive(); }
    bool Check(bool useCurrentPlayer, const xEntity::eEntity* entity) const override {
        return m_buildings.Check(useCurrentPlayer, entity);
    }
    void Describe(bool useCurrentPlayer, PrerequisiteInfoList& list, const xEntity::eEntity* entity) const override {
        m_buildings.Describe(useCurrentPlayer, list, entity);
    }
    bool IsAchievable() const override { return m_buildings.IsAchievable(); }

private:
    BuildingPrerequsity m_buildings;
};

}  // namespace Game
