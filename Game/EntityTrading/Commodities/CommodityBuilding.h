#pragma once
// The commodity kind of a building the player orders: an entity commodity naming the definition to spawn. So far its
// kind, its name and its page (the entity commodity's, then the production time).
#include "Game/EntityTrading/Commodities/CommodityEntity.h"
#include "Game/Utility/BrowseLists.h"

namespace Game::Trading {

class CommodityBuilding : public CommodityEntity {
public:
    static constexpr int KIND = CT_BUILDING;
    CommodityBuilding() : CommodityEntity(&Utility::GetRawBuildings) {}
    string DDA_Name() const override { return "commodity_building"; }
    int GetKind() const override { return KIND; }
    void DDA_Handle() override {
        CommodityEntity::DDA_Handle();
        ProductionTimePage();
    }
    static CommodityBuilding* Cast(Commodity* commodity) { return CommodityCast<CommodityBuilding>(commodity); }
    static const CommodityBuilding* Cast(const Commodity* commodity) { return CommodityCast<CommodityBuilding>(commodity); }
};

}  // namespace Game::Trading
