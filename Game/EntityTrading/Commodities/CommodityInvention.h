#pragma once
// The commodity kind of an invention a building researches. So far its kind, its name, the invention it researches
// ("invention", saved under "invention_id" when set) and the shared parameters on its page (cost and production time, then
// the base's).
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/Commodities/CommodityPool.h"

namespace Game::Trading {

class CommodityInvention : public Commodity, public PooledCommodity<CommodityInvention, 32> {
public:
    static constexpr int KIND = CT_INVENTION;
    string DDA_Name() const override { return "commodity_invention"; }
    int GetKind() const override { return KIND; }
    void DDA_Handle() override {
        m_invention.DDA_Handle();
        CostPage();
        ProductionTimePage();
        Commodity::DDA_Handle();
    }
    static CommodityInvention* Cast(Commodity* commodity) { return CommodityCast<CommodityInvention>(commodity); }
    static const CommodityInvention* Cast(const Commodity* commodity) { return CommodityCast<CommodityInvention>(commodity); }

    const eTag& GetInvention() const { return m_invention.Get(); }
    void SetInvention(const eTag& invention) { m_invention.Set(invention); }
    void Save(xIo::xSdl::eWriter& writer) const override;

protected:
    bool LoadKey(const std::string& key, xIo::xSdl::eReader& reader) override;

private:
    CommodityParam<eTag> m_invention{"invention"};
};

}  // namespace Game::Trading
