#pragma once
// The sliding entity list of the main game window ("ENTITY_INDEX"): one of four lists at a time -
// the heroes of the player's kingdom, the residents of the selected building, the invented goods
// it sells, the player's parties. It slides in and out by moving its "right" property
// ("/set/ui_entity_list_panel.set": speeds in pixels per second, the refresh period), refills
// its list on a timer and on game events while open, and ignores both while closed.
//
//     panel.ShowMode(EntityListPanel::AllHeroes);   // slides in on the heroes
//     panel.Hide();                                  // slides out; the lists hide at the end
#include <string>

#include "Game/gui/interface/windows/frames/EntityListSettings.h"
#include "engine/core/Eventable.h"

namespace xEntity {
class eEntity;
}

class ControlsListWrap;

namespace Game::Ui {

class BasicWindow;

class EntityListPanel : public eEventable {
public:
    enum EntityListMode : int { None = -1, AllHeroes = 0, InHouse = 1, LocalGoods = 2, Party = 3 };
    static constexpr const char* kComponentName = "ENTITY_INDEX";
    static constexpr const char* kContainer = "entity_index_container";
    static constexpr const char* kCaption = "index_name_LABEL";
    static constexpr int EV_INTERFACE_TICK = 13065;
    // Each interface tick counts as this many seconds.
    static constexpr float kTickSeconds = 0.05f;

    explicit EntityListPanel(BasicWindow* owner);
    ~EntityListPanel() override;
    EntityListPanel(const EntityListPanel&) = delete;
    EntityListPanel& operator=(const EntityListPanel&) = delete;

    void ShowMode(int mode);
    // Slides out; the list stays until the slide ends.
    void Hide();
    // Out of view at once.
    void HideInstantly();
    // The selection: a new entity refills the shown list; null deselects its items.
    void SetEntity(xEntity::eEntity* entity);
    void SetMode(int mode);
    // One step of the slide and of the refresh timer.
    void Update(float dt);
    void HandleEvent(const eEvent& event) override;

    void FillAllHeroes();
    void FillInHouse();
    void FillLocalGoods();
    void FillParty();
    void AddHero(xEntity::eEntity* entity);

    bool IsShown() const { return m_shown; }
    bool IsAnimating() const { return m_animating; }
    int Mode() const { return m_mode; }
    int Position() const { return m_position; }
    int Target() const { return m_target; }
    float SinceRefresh() const { return m_sinceRefresh; }
    bool IsContainerVisible() const { return m_containerVisible; }
    BasicWindow* Owner() const { return m_owner; }
    xEntity::eEntity* GetEntity() const { return m_entity; }
    const EntityListSettings& Settings() const { return m_settings; }
    void UseSettings(const EntityListSettings& settings) { m_settings = settings; }

    // The list control of a mode (empty for another).
    static const char* ListName(int mode);

private:
    std::string WindowName() const;
    int PanelWidth() const;
    void SetContainerVisible(bool visible);
    void SetPosition(int position);
    void HandlePanelEvent(const eEvent& event);
    // A fill's end: the item count, the sort, the scroller and the timer.
    void EndFill(const ControlsListWrap& list, int count, bool restoreScroller);

    BasicWindow* m_owner;
    int m_mode = AllHeroes;
    xEntity::eEntity* m_entity = nullptr;
    bool m_shown = false;
    bool m_animating = false;
    bool m_containerVisible = false;
    int m_position = 0;
    int m_target = 0;
    float m_sinceRefresh = 0.0f;
    EntityListSettings m_settings;
    bool m_layoutFaultReported = false;
};

}  // namespace Game::Ui
