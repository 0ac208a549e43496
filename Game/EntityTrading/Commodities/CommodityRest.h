#pragma once
// The commodity kind of a stay in a building to rest: while the order runs the buyer heals, his
// whole health evenly over the healing time, and then rests on to the end of the stay. When an
// order starts, the buyer is asked (notification 81, RestQueryNotify) whether he heals and
// whether he rests; a hero being treated answers heal only. The stay lasts the longer of the two
// times when he does both, the one he does otherwise; a buyer that does neither is an error
// ("Incorrect init <CommodityRest>.") and stays the resting time without healing. The answers
// belong to the commodity and hold until the next order starts. Bought through BuyRest.h.
//
// Saved form: {rest_base <the base commodity's blocks>} {healing_time {value 20.0}}
// {resting_time {value 30.0}}; a time below 0 or that is no number is refused (a settings page
// that gives one takes 0, with a console error).
#include "Game/EntityTrading/Commodities/CommodityPool.h"
#include "Game/EntityTrading/Commodities/CommodityService.h"

namespace Game::Trading {

class CommodityRest : public CommodityService, public PooledCommodity<CommodityRest, 4> {
public:
    static constexpr int KIND = CT_REST;
    static constexpr float NO_HEALING = 0.00001f;

    CommodityRest();
    string DDA_Name() const override { return "commodity_rest"; }
    int GetKind() const override { return KIND; }
    // The base's page, the cost, the healing and the resting time.
    void DDA_Handle() override;
    // Heals the buyer while the healing time lasts.
    void OnOrderProgress(xEntity::eEntity* buyer, float progress) override;
    float GetProductionTime() const override;
    // Asks the buyer how he stays.
    void OnOrderStarted(xEntity::eEntity* buyer, xEntity::eEntity* seller) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    float GetHealingTime() const { return m_healingTime.Get(); }
    float GetRestingTime() const { return m_restingTime.Get(); }
    CommodityParam<float>& HealingTimeParam() { return m_healingTime; }
    CommodityParam<float>& RestingTimeParam() { return m_restingTime; }
    bool IsHealing() const { return m_healing; }
    bool IsResting() const { return m_resting; }
    // The answers as a saved game gives them back (they decide the running stay's length).
    void SetAnswers(bool healing, bool resting) {
        m_healing = healing;
        m_resting = resting;
    }

    static CommodityRest* Cast(Commodity* commodity) { return CommodityCast<CommodityRest>(commodity); }
    static const CommodityRest* Cast(const Commodity* commodity) { return CommodityCast<CommodityRest>(commodity); }

protected:
    bool LoadKey(const std::string& key, xIo::xSdl::eReader& reader) override;

private:
    CommodityParam<float> m_healingTime;
    bool m_healing = true;
    CommodityParam<float> m_restingTime;
    bool m_resting = true;
};

}  // namespace Game::Trading
