#pragma once
// The recruit control (interaction control 3): remembers the selected building that sells heroes
// and the hero type, and turns the main window's recruit command into the recruit user action.
//
//     control.SetBuilding(tavern);
//     control.SetHeroType("hero_warrior");
//     control.Recruit();
#include <string>

#include "Game/gui/interface/ui_controls/Control.h"
#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"

namespace xEntity {
class eEntity;
}

namespace Game::Ui {

class RecruitControl : public Control, public eEventable {
public:
    static constexpr int EV_ENTITY_REMOVED = 13031;

    RecruitControl();
    ~RecruitControl() override;

    void HandleInput(int, int, int) override {}
    // The base step, then "LIST_hero" emptied.
    void Deactivate(bool applyPause) override;

    void SetBuilding(xEntity::eEntity* building) { m_building = building; }
    xEntity::eEntity* GetBuilding() const { return m_building.Get(); }
    void SetHeroType(const std::string& type) { m_heroType = type; }
    const std::string& GetHeroType() const { return m_heroType; }
    // Nothing without a live, finished building or a hero type; "Can't buy <type>. Commodity not
    // found" when the seller does not sell it; "Can't buy hero <type>. Not enogh treasure." when the
    // current kingdom cannot pay; else the recruit command.
    void Recruit();

    // The linked building removed: the link dropped, the control ended.
    void HandleEvent(const eEvent& event) override;

private:
    std::string m_heroType;
    eSoftLink<xEntity::eEntity> m_building;
};

}  // namespace Game::Ui
