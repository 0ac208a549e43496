#pragma once
// The commodity kind of a timed action the selling building performs: for "Work time" seconds of
// game time the building gains the unit action "Action", casts it "Pets cast count" times at once
// and shows an effect while it lasts (TemporaryActionHolder). It takes no production time, costs
// its "Cost" and is available while it is enabled; the interface shows its price.
//
// Saved form (the older flat form with the base commodity's blocks at the top level still reads):
//     {temporary_action_base <the base commodity's blocks>} {action_name {value "test_shot"}}
//     {work_time {value 30.0}} {action_start_count {value 1}}
// A work time below 0 or that is no number, and a cast count outside 0 to 100, are refused.
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/Commodities/CommodityPool.h"
#include "engine/core/Eventable.h"

namespace Game::Trading {

class CommodityTemporaryAction : public Commodity, public eEventable, public PooledCommodity<CommodityTemporaryAction, 4> {
public:
    static constexpr int KIND = CT_TEMPORARY_ACTION;
    // The most casts a purchase may start at once (a saved count beyond it is refused).
    static constexpr int MAX_START_COUNT = 100;

    CommodityTemporaryAction();
    string DDA_Name() const override { return "commodity_temporary_action"; }
    int GetKind() const override { return KIND; }
    // "Action", "Production time" (stored pages only), "Cost", "Work time", "Pets cast count",
    // then the base's page.
    void DDA_Handle() override;
    float GetProductionTime() const override { return 0.0f; }
    // Appends the price line.
    void GetPrerequisites(bool forCurrentPlayer, PrerequisiteInfoList& list, const xEntity::eEntity* seller) const override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    const eTag& GetAction() const { return m_action.Get(); }
    float GetWorkTime() const { return m_workTime.Get(); }
    int GetStartCount() const { return m_startCount.Get(); }
    CommodityParam<eTag>& ActionParam() { return m_action; }
    CommodityParam<float>& WorkTimeParam() { return m_workTime; }
    CommodityParam<int>& StartCountParam() { return m_startCount; }

    static CommodityTemporaryAction* Cast(Commodity* commodity) { return CommodityCast<CommodityTemporaryAction>(commodity); }
    static const CommodityTemporaryAction* Cast(const Commodity* commodity) { return CommodityCast<CommodityTemporaryAction>(commodity); }

protected:
    bool LoadKey(const std::string& key, xIo::xSdl::eReader& reader) override;

private:
    CommodityParam<eTag> m_action;
    CommodityParam<float> m_workTime{"Work time", 0.0f};
    CommodityParam<int> m_startCount{"Pets cast count", 0};
};

}  // namespace Game::Trading
