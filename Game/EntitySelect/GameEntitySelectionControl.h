#pragma once
// The game's scene control "zq_entity_manager": the player's selection of entities in the scene.
// So far it is the engine's entity selection with what the game workspace tells it: whether the
// pointer is over the scene (a mark the workspace sets; refreshing drops the hovered target while
// the interface holds the pointer) and the last click over the scene, heard from the events
// 7200063 (left click), 7200064 (right click) and 7200065 (left double click). Game code replaces
// its selection with one entity through SetSelection.
#include "engine/ui/EntityManager.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class GameEntitySelectionControl : public xSceneControl::eEntityManager {
public:
    static constexpr const char* NAME = "zq_entity_manager";
    static constexpr int EV_LEFT_CLICK = 7200063;
    static constexpr int EV_RIGHT_CLICK = 7200064;
    static constexpr int EV_LEFT_DOUBLE_CLICK = 7200065;
    enum ClickKind : int { CLICK_NONE = 0, CLICK_LEFT = 1, CLICK_RIGHT = 2, CLICK_LEFT_DOUBLE = 3 };

    GameEntitySelectionControl();

    // The current scene control when it is this class, else null.
    static GameEntitySelectionControl* Current();

    void HandleEvent(const eEvent& event) override;
    int GetLastClickKind() const { return m_clickKind; }

    // The workspace's mark that the pointer is over the scene.
    void SetPointerOverScene() { m_pointerOverScene = true; }
    bool IsPointerOverScene() const { return m_pointerOverScene; }
    // With the mark set: clears it and looks for the hovered target again, which with the
    // pointer off the scene is none.
    void RefreshIfDirty();
    xEntity::eEntity* GetHovered() const { return m_hovered; }
    // Replaces the whole selection with the entity (none for null) and tells the selection it
    // changed.
    void SetSelection(xEntity::eEntity* entity);
    void SetHovered(xEntity::eEntity* entity) { m_hovered = entity; }

private:
    int m_clickKind = CLICK_NONE;
    bool m_pointerOverScene = false;
    xEntity::eEntity* m_hovered = nullptr;
};

}  // namespace Game
