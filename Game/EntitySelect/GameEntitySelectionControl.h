#pragma once
// The game's scene control "zq_entity_manager": how the player points at and selects things in the
// game world. Every frame (event 7000063) it finds the item under the cursor with the magnet
// cursor's pick and tells the interface when that item changes (7000084 entered, 7000085 left);
// a button release picks the item under the cursor, or in the dragged rectangle, and makes it the
// selection (7000268, 7000271, 7000272). The interface sets the pick mode a release passes on
// (7200063, 7200064, 7200065: 0, 1, 2; back to 4 after each handled release) and ends a
// selection in progress (7000281); 13058 clears the selection. Presses and releases the interface's
// cursor locks hold are not the scene's.
//
// It also keeps what the game workspace tells it: whether the pointer is over the scene (a mark
// the workspace sets; refreshing drops the hovered target while the interface holds the pointer)
// and the last click over the scene.
//
// Selection is local: nothing here changes shared state.
#include "Game/EntitySelect/GameEntitySelection.h"
#include "Game/Utility/SelectionItem.h"
#include "engine/geometry/Box3.h"
#include "engine/ui/SceneControl.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class GameEntitySelectionControl : public xSceneControl::eSceneControl {
public:
    static constexpr const char* NAME = "zq_entity_manager";
    static constexpr int EV_FRAME = 7000063;
    static constexpr int EV_SCENE_LOADED = 13062;
    static constexpr int EV_CLEAR_SELECTION = 13058;
    static constexpr int EV_LEFT_CLICK = 7200063;
    static constexpr int EV_RIGHT_CLICK = 7200064;
    static constexpr int EV_LEFT_DOUBLE_CLICK = 7200065;
    static constexpr int EV_END_SELECTION = 7000281;
    static constexpr int PICK_MODE_NONE = 4;
    enum ClickKind : int { CLICK_NONE = 0, CLICK_LEFT = 1, CLICK_RIGHT = 2, CLICK_LEFT_DOUBLE = 3 };

    GameEntitySelectionControl();
    ~GameEntitySelectionControl() override;

    // The current scene control when it is this class, else null.
    static GameEntitySelectionControl* Current();

    void HandleEvent(const eEvent& event) override;
    bool Scene_Keydown(const xUi::xInput::eEvent& event) override;
    bool Scene_Keyup(const xUi::xInput::eEvent& event) override;
    void Paint() override { eSceneControl::Paint(); }
    xSceneControl::eSelectionAbstract* Selection() override { return &m_selection; }
    GameEntitySelection& Entities() { return m_selection; }

    // The pick of a box (see the magnet cursor); with commit the result becomes the hovered item.
    EntitySelect::SelectionItem PickAtCursor(const xGeometry::eBox3& box, bool commit);
    // The hovered item's entity, or null.
    static xEntity::eEntity* HoveredEntity();
    // Off: the hover is left once (7000085) and nothing more is picked until on again.
    void Enable(bool on);
    bool Enabled() const { return m_enabled; }
    // Ends a selection in progress.
    void EndSelectionInProgress();
    int PickMode() const { return m_pickMode; }
    // The button class of an input code: 0 left (256, 4105, 4109), 1 right (512, 4106, 4110), 4
    // any other.
    static int ButtonClass(int code);

    int GetLastClickKind() const { return m_clickKind; }
    // The workspace's mark that the pointer is over the scene.
    void SetPointerOverScene() { m_pointerOverScene = true; }
    bool IsPointerOverScene() const { return m_pointerOverScene; }
    // With the mark set: clears it and drops the hovered target.
    void RefreshIfDirty();
    xEntity::eEntity* GetHovered() const { return m_hovered; }
    void SetHovered(xEntity::eEntity* entity) { m_hovered = entity; }
    // Replaces the whole selection with the entity's item (none for null).
    void SetSelection(xEntity::eEntity* entity);

    // The per-frame hover update: nothing without a scene in game mode or while the in-game main
    // window is not the top window; else RefreshHover.
    void UpdateHover();
    // The hover update past those checks: picks around the mouse and sends 7000085 for the item
    // left and 7000084 for the item entered (off: only the leave, once).
    void RefreshHover();

private:
    bool m_enabled = true;
    int m_pickMode = PICK_MODE_NONE;
    GameEntitySelection m_selection;
    int m_clickKind = CLICK_NONE;
    bool m_pointerOverScene = false;
    xEntity::eEntity* m_hovered = nullptr;
};

}  // namespace Game

namespace Game::Ui {

// When the game's selection control is current: its selection emptied and 7000268 with the
// kind 3; answers the control, or null.
GameEntitySelectionControl* ClearSelection();

}  // namespace Game::Ui
