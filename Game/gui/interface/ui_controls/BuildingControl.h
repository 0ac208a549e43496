#pragma once
// The building placement control's placeholders: in a multiplayer game a building the player
// places shows at once as a placeholder entity on the issuing peer while its purchase travels to
// every peer; when the purchase executes there, the oldest placeholder goes (the real building
// takes its place). Placeholders are this peer's alone and are forgotten when the scene closes.
//
// So far only the queue of placeholders; placing buildings with the mouse is still to come.
//
//     if (Game::Ui::BuildingControl* control = Game::Ui::BuildingControl::Find()) control->PopOldestPlaceholder();
#include <cstddef>
#include <deque>

#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"

namespace xEntity {
class eEntity;
}

namespace Game::Ui {

class BuildingControl : public eEventable {
public:
    static constexpr int EV_SCENE_CLOSED = 13058;

    BuildingControl();
    ~BuildingControl() override;
    BuildingControl(const BuildingControl&) = delete;
    BuildingControl& operator=(const BuildingControl&) = delete;

    // The main game window's control, or null without a window.
    static BuildingControl* Find();

    // Queues a placeholder shown for a building placed and not yet bought.
    void AddPlaceholder(xEntity::eEntity* placeholder);
    // Deletes the oldest placeholder (one deleted meanwhile is simply dropped) and takes it off
    // the queue; nothing when the queue is empty.
    void PopOldestPlaceholder();
    std::size_t PlaceholderCount() const { return m_placeholders.size(); }

    void HandleEvent(const eEvent& event) override;

private:
    std::deque<eSoftLink<xEntity::eEntity>> m_placeholders;
};

}  // namespace Game::Ui
