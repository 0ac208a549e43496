#pragma once
// The graveyard panel "GRAVEYARD" of the main game window: opened on a building that raises the
// dead (it has a grave extender), it lists the dead heroes of that building's kingdom
// ("greveyard_LIST", at most 32, by raw id or by resurrection cost), lets the player pick one
// (shown in the entity card on a right click) and resurrect it for its price ("BUT_holy_res",
// active while the player's kingdom has the gold). The resurrection is a user action
// (RessurectHeroUserAction) run on every peer. While open the panel refreshes every 0.5 s.
//
//     window.GetGraveyardPanel().Open(selectedBuilding);
#include <array>
#include <string>

#include "GUI/SystemLevel/Actions/Action.h"
#include "Game/SceneExtenders/InfrequentQuantSubscriber.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"

namespace Game {
class GraveExtender;
}

namespace Game::Ui {

class BasicWindow;

class GraveyardPanel : public InfrequentQuantSubscriber {
public:
    enum GraveyardSort : int { ByRawId = 0, ByCost = 1, KeepOrder = 2 };

    static constexpr const char* kComponentName = "GRAVEYARD";
    static constexpr const char* kListName = "greveyard_LIST";
    static constexpr const char* kResurrectButton = "BUT_holy_res";
    static constexpr int kMaxUnits = 32;
    static constexpr float kPeriod = 0.5f;

    explicit GraveyardPanel(BasicWindow* owner);
    ~GraveyardPanel() override;
    GraveyardPanel(const GraveyardPanel&) = delete;
    GraveyardPanel& operator=(const GraveyardPanel&) = delete;

    void OnInfrequentQuant() override { Refresh(KeepOrder); }

    // Lists the dead of the building's kingdom; nothing while open, for the building already
    // shown, or for a building without a grave extender.
    void Open(xEntity::eEntity* building);
    // The list again from the grave manager's record (nothing unless open on a graveyard); an
    // order other than KeepOrder is kept for later refreshes.
    void Refresh(int order);
    // The picked hero (null: none): the card shows it on a right click or when already open; the
    // resurrect button is active when the player's kingdom holds its price.
    void SelectHero(xEntity::eEntity* entity, bool byRightButton);
    // Hidden, unsubscribed, the hero dropped; the graveyard stays known.
    void Close();
    // Closed and the graveyard forgotten ("effect_enabled" off first).
    void Reset();
    // Closed and forgotten unless it shows another building's graveyard.
    void OnBuildingRemoved(const xEntity::eEntity* building);
    // Issues the resurrection of the first selected list item at the graveyard's building, paid by
    // the current player's kingdom; nothing while this peer's order of that hero has not run yet.
    void ResurrectSelected();
    // Closed and the graveyard forgotten.
    void CloseAndForget();

    bool IsOpen() const { return m_visible; }
    // The grave extender of the graveyard's building while that building stands, else null.
    GraveExtender* GetGraveExtender() const;
    xEntity::eEntity* GetBuilding() const { return m_building.Get(); }
    xEntity::eEntity* GetHero() const { return m_hero.Get(); }
    int GetSelectedIndex() const { return m_selectedIndex; }
    int GetUnitCount() const { return m_unitCount; }
    xEntity::eEntity* GetUnit(int index) const;
    int GetSortOrder() const { return m_sortOrder; }
    BasicWindow* Owner() const { return m_window; }

private:
    void SetPanelBool(const char* property, bool value) const;
    std::string WindowName() const;
    xEntity::eEntity* FirstSelectedEntity() const;

    BasicWindow* m_window;
    // The building of the open graveyard, held by a soft link so that a building gone without its
    // removal event leaves no dangling extender.
    eSoftLink<xEntity::eEntity> m_building;
    float m_period = kPeriod;
    eSoftLink<xEntity::eEntity> m_hero;
    int m_selectedIndex = -1;
    int m_unitCount = 0;
    std::array<eSoftLink<xEntity::eEntity>, kMaxUnits> m_units;
    int m_sortOrder = ByCost;
    bool m_visible = false;
    bool m_cardOpened = false;
};

// The panel's actions, registered under their class names by RegisterGraveyardActions:
// "GraveyardResurrectHero", "GraveyardClose", "GraveyardSelectItem", "GraveyardSortByRawId",
// "GraveyardSortByCost".
class GraveyardResurrectHero : public GUI::Action {
public:
    GraveyardResurrectHero() : Action(true) { m_name = "GraveyardResurrectHero"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};
class GraveyardClose : public GUI::Action {
public:
    GraveyardClose() : Action(true) { m_name = "GraveyardClose"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};
// The clicked item's "tag" names the hero; "selection_type" "UNDEFINED" is no pick.
class GraveyardSelectItem : public GUI::Action {
public:
    GraveyardSelectItem() : Action(true) { m_name = "GraveyardSelectItem"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) override;
};
class GraveyardSortByRawId : public GUI::Action {
public:
    GraveyardSortByRawId() : Action(true) { m_name = "GraveyardSortByRawId"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};
class GraveyardSortByCost : public GUI::Action {
public:
    GraveyardSortByCost() : Action(true) { m_name = "GraveyardSortByCost"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

void RegisterGraveyardActions();

}  // namespace Game::Ui
