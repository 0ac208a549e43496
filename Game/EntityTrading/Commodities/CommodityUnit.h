#pragma once
// The commodity kind of a hero a guild recruits: an entity commodity naming the definition to spawn. So far its
// kind, its name and its page (the entity commodity's, then the production time).
#include "Game/EntityTrading/Commodities/CommodityEntity.h"
#include "Game/Utility/BrowseLists.h"

namespace Game::Trading {

class CommodityUnit : public CommodityEntity {
public:
    static constexpr int KIND = CT_UNIT;
    CommodityUnit() : CommodityEntity(&Utility::GetRawUnits) {}
    string DDA_Name() const override { return "commodity_unit"; }
    int GetKind() const override { return KIND; }
    void DDA_Handle() override {
        CommodityEntity::DDA_Handle();
        ProductionTimePage();
    }
    static CommodityUnit* Cast(Commodity* commodity) { return CommodityCast<CommodityUnit>(commodity); }
    static const CommodityUnit* Cast(const Commodity* commodity) { return CommodityCast<CommodityUnit>(commodity); }
};

}  // namespace Game::Trading
