#pragma once
// The lords selection panel of the main game window ("Lord_selection"): in a campaign, the lords
// of the profile that may be summoned at the selected hall of lords, each with its price
// ("select_lord_LIST"), and the summon button ("BUT_select_lord"). A summon spawns the picked lord
// at the hall's door and takes its price from the player's kingdom. It is a direct change of the
// world, not a user action: the control that opens the list is hidden in a multiplayer game, and
// the panel refuses to open or summon there.
//
// At most 3 lords of a kingdom take part in a mission at once.
#include <string>
#include <vector>

#include "GUI/SystemLevel/Actions/Action.h"
#include "Game/user/LordRecord.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"

namespace Game::Ui {

class BasicWindow;

class LordsSelectionPanel {
public:
    static constexpr const char* kPanelName = "Lord_selection";
    static constexpr const char* kListName = "select_lord_LIST";
    static constexpr const char* kSummonButton = "BUT_select_lord";
    static constexpr int kMaxLordsInMission = 3;

    explicit LordsSelectionPanel(BasicWindow* owner);

    bool IsOpen() const { return m_open; }
    BasicWindow* Owner() const { return m_window; }
    xEntity::eEntity* GetBuilding() const { return m_building.Get(); }
    const std::vector<LordRecord>& GetLords() const { return m_lords; }
    const std::string& GetSelectedLord() const { return m_selectedLord; }

    // "visible" of the panel.
    void SetVisible(bool visible);
    // Lists the lords of the hall (nothing in a multiplayer game).
    void Open(xEntity::eEntity* building);
    void Close();
    // While open with a hall, the list again, keeping its scroll position and selection.
    void Refresh();
    void FillList(bool keepView);
    // The picked lord by its tag (its mission); the button is active when that lord is listed and
    // affordable.
    void SelectLord(const std::string& tag);
    // An own, built hall, fewer than 3 lords of the player's kingdom in the mission, and a lord to
    // list (with `needAffordable` one the kingdom can pay).
    bool CanSummon(xEntity::eEntity* building, bool needAffordable);
    // Summons the picked lord: spawned at the hall's door, its price taken from the kingdom. Not
    // possible: the warning "attampt to summon lord when it is impossible!" and nothing else. In a
    // multiplayer game nothing. A lord that could not be spawned costs nothing.
    void OnSummonSelectedLord();

private:
    bool m_open = false;
    BasicWindow* m_window;
    std::string m_selectedLord;
    std::vector<LordRecord> m_lords;
    eSoftLink<xEntity::eEntity> m_building;
};

// The panel's actions, each named by its class name: "Game::Ui::LordsPanelClose",
// "Game::Ui::HallOfLordsOpenLordListAction", "Game::Ui::CheckHallOfLordsOpenLordListAction",
// "Game::Ui::SummonSelectedLord", "Game::Ui::LordsListSelectItem".
class LordsPanelClose : public GUI::Action {
public:
    LordsPanelClose() : Action(true) { m_name = "Game::Ui::LordsPanelClose"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};
class HallOfLordsOpenLordListAction : public GUI::Action {
public:
    HallOfLordsOpenLordListAction() : Action(true) { m_name = "Game::Ui::HallOfLordsOpenLordListAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};
// On the control that raised it: hidden in a multiplayer game; else shown, active when a summon at
// the selected hall is possible.
class CheckHallOfLordsOpenLordListAction : public GUI::Action {
public:
    CheckHallOfLordsOpenLordListAction() : Action(true) { m_name = "Game::Ui::CheckHallOfLordsOpenLordListAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) override;
};
class SummonSelectedLord : public GUI::Action {
public:
    SummonSelectedLord() : Action(true) { m_name = "Game::Ui::SummonSelectedLord"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};
// Picks the lord of the clicked item's "tag".
class LordsListSelectItem : public GUI::Action {
public:
    LordsListSelectItem() : Action(true) { m_name = "Game::Ui::LordsListSelectItem"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) override;
};

void RegisterLordsSelectionActions();

}  // namespace Game::Ui
