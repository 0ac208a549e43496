#pragma once
// A good that waits for buildings at levels: the building prerequisite (Game/Buildings/
// BuildingPrerequsity.h) with its text as a commodity parameter "buildings", saved as
// {buildings {value "tavern_2"}} when set. The text is parsed again after a load and after a page
// pass that changed it or read the definitions; an empty text is never parsed.
#include "Game/Buildings/BuildingPrerequsity.h"
#include "Game/EntityTrading/Commodities/CommodityParam.h"

namespace Game::Trading {

class CommodityBuildingHelper : public BuildingPrerequsity {
public:
    static constexpr const char* KEY = "buildings";
    CommodityBuildingHelper();

    CommodityParam<string>& Param() { return m_buildings; }
    // Replaces the text and parses it.
    void SetBuildings(const string& text);

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    bool LoadKey(const std::string& key, xIo::xSdl::eReader& reader);
    void EditPage() override;

private:
    void Parse();

    CommodityParam<string> m_buildings;
};

}  // namespace Game::Trading
