#pragma once
// The entity card ("ENTITY_CARD"): the detail card of a hero, a building or a tax collector - a
// header (name, type, description, portrait, level, health, mana) and eight pages of which one is
// shown: description, special actions, statistics, backpack, tax collector, merchandise, visitors
// and tenants. The main game window owns one; the hero transfer window owns another, which runs
// in host mode (its host is not "GAME_WINDOW": only the actions and backpack pages, no
// description). While open the card refreshes itself every 0.2 s of real time.
//
// The card only displays, but for the tax collector page's two counters, which issue the
// kingdom's user actions (the minimum duty and collect money). It holds its entity by a soft
// link, so an entity that leaves the game without the card being told is simply gone from it.
//
//   window.GetEntityCardPanel().ShowEntity(hero);   // opens on the statistics page
#include <array>
#include <string>

#include "GUI/StdControls/CounterListener.h"
#include "GUI/SystemLevel/Actions/Action.h"
#include "Game/SceneExtenders/InfrequentQuantSubscriber.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"

namespace Game::Ui {

class BasicWindow;

enum CardTab : int { About = 0, Actions = 1, Stats = 2, Backpack = 3, Taxman = 4, Merchandise = 5, Visitors = 6, Tenants = 7 };

class EntityCardPanel : public InfrequentQuantSubscriber, public GUI::CounterListener {
public:
    static constexpr const char* kControlName = "ENTITY_CARD";
    static constexpr const char* kTaxerCounter = "COUNTER_taxer_cap";
    static constexpr const char* kBuildingCounter = "COUNTER_building_cap";
    static constexpr float kPeriod = 0.2f;
    static constexpr int kTabs = 8;

    explicit EntityCardPanel(BasicWindow* host);
    ~EntityCardPanel() override;
    EntityCardPanel(const EntityCardPanel&) = delete;
    EntityCardPanel& operator=(const EntityCardPanel&) = delete;

    bool IsOpen() const { return m_open; }
    bool IsHostMode() const { return m_hostMode; }
    int GetTab() const { return m_tab; }
    bool IsAvailable(int tab) const { return tab >= 0 && tab < kTabs && m_available[static_cast<size_t>(tab)]; }
    xEntity::eEntity* ShownEntity() const { return m_entity.Get(); }
    BasicWindow* Owner() const { return m_host; }

    // Shows the card for the entity, fully refreshed, on the page that suits it.
    void ShowEntity(xEntity::eEntity* entity);
    // Hidden and unsubscribed; the entity stays.
    void Hide();
    // Hidden, and the entity forgotten.
    void Close();
    // Hides and forgets the entity when it is the shown one.
    void OnEntityRemoved(const xEntity::eEntity* entity);
    void ShowTab(int tab);
    // Recomputes which pages have content and rewrites the card: the header (with `full` the
    // name, type, description and portrait too) and every page's lists.
    void Refresh(bool full);
    void OnInfrequentQuant() override;
    // The tax counters: "COUNTER_taxer_cap" sets the current kingdom's minimum duty money,
    // "COUNTER_building_cap" its minimum collect money (both user actions).
    void OnCounterChanged(const std::string& value, GUI::Counter* counter) override;

private:
    void ListenToCounters();
    void RefreshHeader(bool full);
    void RefreshStats(xEntity::eEntity* entity);
    void RefreshItems(xEntity::eEntity* entity);
    void RefreshPerks(xEntity::eEntity* entity);
    void RefreshActions(xEntity::eEntity* entity);
    void RefreshBuildingPages(xEntity::eEntity* entity, bool needMerchandise);
    std::string WindowName() const;

    std::string m_control = kControlName;
    BasicWindow* m_host;
    eSoftLink<xEntity::eEntity> m_entity;
    float m_period = kPeriod;
    bool m_open = false;
    bool m_hostMode = false;
    int m_tab = Stats;
    std::array<bool, kTabs> m_available{};
};

// The card's texts other parts use too.
// "CARD_" + the entity's type name.
std::string MakeCardImageName(const xEntity::eEntity* entity);
// "%i/%i" of the current value and the maximum, each rounded up, while the owner is alive; "0"
// otherwise.
std::string FormatHealthText(const xEntity::eEntity* owner, float value, float maximum);
std::string FormatManaText(const xEntity::eEntity* owner, float value, float maximum);

// The card's actions, named by their class names, acting on the main game window's card.
class EntityCardAction : public GUI::Action {
public:
    EntityCardAction(const char* name, int tab) : Action(true), m_tab(tab) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) override;

private:
    // -1 opens or hides the card, -2 hides it, otherwise the page.
    int m_tab;
};

// "EntityCardPanel_Open", "EntityCardPanel_Close", "EntityCardPanel_ShowAction",
// "EntityCardPanel_ShowDescription", "EntityCardPanel_ShowStatistics",
// "EntityCardPanel_ShowBackpack", "EntityCardPanel_ShowMerchandise",
// "EntityCardPanel_ShowVisitors", "EntityCardPanel_ShowTenants".
void RegisterEntityCardActions();

}  // namespace Game::Ui
