#pragma once
// The issuing peer's marks of production commands still in flight (scene extender
// "fake_prod_gui_ext"): per building the hero recruitments and the research orders sent and not
// yet executed, and the buildings and units whose upgrade was asked for and is not complete. The interface greys its
// buttons by them. A building removed (7000313) or upgraded (7000321), a unit upgraded (7000359) or
// removed (7000346 with its flag) loses its marks. Nothing is saved.
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Eventable.h"
#include "engine/scene/Extender.h"

namespace Game::Ui {

class Fake_ProductionGUIExtender : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "fake_prod_gui_ext";

    static Fake_ProductionGUIExtender* Get();

    bool IsUpgradePending(int id) const { return m_pendingUpgrades.count(id) != 0; }
    void AddPendingUpgrade(int id) { m_pendingUpgrades.insert(id); }
    void RemovePendingUpgrade(int id) { m_pendingUpgrades.erase(id); }
    int GetPendingRecruits(int buildingId) const;
    void AddPendingRecruit(int buildingId) { ++m_pendingRecruits[buildingId]; }
    // One recruitment fewer (never below 0).
    void TakePendingRecruit(int buildingId);
    // A research order of the invention at the building, sent and not yet executed: asked again
    // meanwhile, it would reach the building's queue twice.
    bool IsInventionPending(int buildingId, const std::string& invention) const;
    void AddPendingInvention(int buildingId, const std::string& invention);
    // One order of it fewer (the marks count orders, as two may be in flight).
    void TakePendingInvention(int buildingId, const std::string& invention);

    void Init() override;
    void Destroy() override;
    int StorePlace() const override { return 0; }
    const eIR_Info& E_StaticInfo() const override;
    void HandleEvent(const eEvent& event) override;

private:
    std::map<int, int> m_pendingRecruits;
    std::map<std::pair<int, std::string>, int> m_pendingInventions;
    std::set<int> m_pendingUpgrades;
};

}  // namespace Game::Ui
