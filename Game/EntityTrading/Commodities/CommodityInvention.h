#pragma once
// The commodity kind of an invention a building researches. It names an invention of the
// inventions data base, which gives its price and its research time (an invention the data base
// lacks is free and takes no time); it is available at a seller while the inventions may start
// that invention there, and it waits for the building the invention asks for at its level (the
// building text "<type>_<level>", derived from the data base, never saved). While an order of it
// runs the commodity drives the research at the selling building: it starts it when the order
// becomes the first of its queue (paid already, so by the payer that pays anything) and stops it
// when the order is cancelled. InventionOrderCallback completes the order.
//
// Saved form (the older flat form with the base commodity's blocks at the top level still reads):
//     {invention_base <the base commodity's blocks>} {invention_id {value "economy"}}
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/Commodities/CommodityPool.h"
#include "Game/EntityTrading/Prerequisites/CommodityBuildingHelper.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"

namespace Game::Trading {

class CommodityInvention : public Commodity, public PooledCommodity<CommodityInvention, 32> {
public:
    static constexpr int KIND = CT_INVENTION;
    static constexpr const char* SOURCE = "EntityTrading/Commodities/CommodityInvention";

    CommodityInvention();
    ~CommodityInvention() override;
    string DDA_Name() const override { return "commodity_invention"; }
    int GetKind() const override { return KIND; }
    // The base's page, the invention; the research time and the building text follow it.
    void DDA_Handle() override;
    float GetProductionTime() const override { return m_researchTime; }
    void GetPrice(TreasureKeeper& price, const KingdomDescriptor& buyerKingdom, const xEntity::eEntity* buyer) const override;
    // Exactly two lines: the price, then the building the invention asks for (left as it was for
    // an invention the data base lacks).
    void GetPrerequisites(bool forCurrentPlayer, PrerequisiteInfoList& list, const xEntity::eEntity* seller) const override;
    // The inventions may start it at the seller's building (paid by the payer that pays anything).
    bool IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* seller) const override;
    bool IsEnabled() const override;
    void OnOrderCancelled() override;
    void OnOrderActivated(xEntity::eEntity* buyer, xEntity::eEntity* seller) override;
    void OnOrderStarted(xEntity::eEntity* buyer, xEntity::eEntity* seller) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    // The building line: the type and level the invention asks for, met while it can be started
    // at the entity's building.
    void GetBuildingData(PrerequsityData& entry, const xEntity::eEntity* entity) const;

    const eTag& GetInvention() const { return m_invention.Get(); }
    // Names another invention; its research time and building text follow.
    void SetInvention(const eTag& invention);
    float GetResearchTime() const { return m_researchTime; }
    xEntity::eEntity* GetSeller() const { return m_seller.Get(); }
    const CommodityBuildingHelper& BuildingHelper() const { return m_buildings; }

    static CommodityInvention* Cast(Commodity* commodity) { return CommodityCast<CommodityInvention>(commodity); }
    static const CommodityInvention* Cast(const Commodity* commodity) { return CommodityCast<CommodityInvention>(commodity); }

protected:
    bool LoadKey(const std::string& key, xIo::xSdl::eReader& reader) override;

private:
    // The research time and the building text from the data base.
    void Derive();
    // Links the seller when it is a building; false (the link left alone) otherwise.
    bool LinkSeller(xEntity::eEntity* seller);

    CommodityParam<eTag> m_invention;
    float m_researchTime = 0.0f;
    eSoftLink<xEntity::eEntity> m_seller;
    CommodityBuildingHelper m_buildings;
};

}  // namespace Game::Trading
