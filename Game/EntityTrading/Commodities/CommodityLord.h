#pragma once
// The commodity kind of a lord for the kingdom's lords' hall. It takes 10 s to come and a hall
// holds at most "Max count" lords (3): it is available while the selling building's guild houses
// fewer lords (members whose unit names a lord; -1 never limits) and it is enabled.
//
// Its price is ((count - 1) x "Coefficient 2" + 1) x "Coefficient 1" x the recruiting price of its
// unit type, in gold. Nothing sets the unit type or the count yet: the type stays empty, no shop
// sells a unit of it, and a lord costs 0.
//
// Saved form (the older flat form with the base commodity's blocks at the top level still reads):
//     {lord_base <the base commodity's blocks>} {c1 {value 0.5}} {c2 {value 0.5}}
// A coefficient that is no number is refused.
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/Commodities/CommodityPool.h"
#include "engine/entity/RawId.h"

namespace Game::Trading {

class CommodityLord : public Commodity, public PooledCommodity<CommodityLord, 2> {
public:
    static constexpr int KIND = CT_LORD;
    static constexpr float DEFAULT_PRODUCTION_TIME = 10.0f;
    static constexpr int DEFAULT_MAX_COUNT = 3;

    CommodityLord();
    string DDA_Name() const override { return "commodity_lord"; }
    int GetKind() const override { return KIND; }
    // The base's page, then "Production time", "Max count", "Coefficient 1", "Coefficient 2".
    void DDA_Handle() override;
    void GetPrice(TreasureKeeper& price, const KingdomDescriptor& buyerKingdom, const xEntity::eEntity* buyer) const override;
    // Exactly one line, the price, whatever the list held.
    void GetPrerequisites(bool forCurrentPlayer, PrerequisiteInfoList& list, const xEntity::eEntity* seller) const override;
    bool IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* seller) const override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    // The lords the building's guild houses (0 without a building).
    static int CountLords(const xEntity::eEntity* building);

    CommodityParam<float>& Coefficient1Param() { return m_c1; }
    CommodityParam<float>& Coefficient2Param() { return m_c2; }
    const xEntity::xRaw::eId& GetUnitType() const { return m_unitType; }
    int GetCount() const { return m_count; }

    static CommodityLord* Cast(Commodity* commodity) { return CommodityCast<CommodityLord>(commodity); }
    static const CommodityLord* Cast(const Commodity* commodity) { return CommodityCast<CommodityLord>(commodity); }

protected:
    bool LoadKey(const std::string& key, xIo::xSdl::eReader& reader) override;

private:
    CommodityParam<float> m_c1{"Coefficient 1", 0.5f};
    CommodityParam<float> m_c2{"Coefficient 2", 0.5f};
    xEntity::xRaw::eId m_unitType;
    int m_count = 0;
};

}  // namespace Game::Trading
