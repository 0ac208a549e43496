#pragma once
// The building placement control (interaction control 2): the player has chosen a building in
// the build menu and places it with the mouse. While it runs it holds the mouse ("BuildingControl",
// lock kind 3: 7200030 when it starts, 7200031 when it ends) and the building constructor shows
// the building under the cursor with its verdict. A left click on a spot the constructor accepts
// is only recorded; the main window's next periodic update plays "bld_placed" and sends one
// BuildingUserAction (the last click's point wins when several came first). A refused spot writes
// "Can't spawn building here" and plays "bld_cant_place"; the control stays. A right click
// cancels, which starts the control cool-down; a completed placement does not.
//
// In a multiplayer game a placed building shows at once as a placeholder on the issuing peer
// while its purchase travels to every peer; when the purchase executes there, the oldest
// placeholder goes (the real building takes its place). Placeholders are this peer's alone and
// are forgotten when the scene closes.
//
//     control.SetMenuItemName("BUT_tavern");
//     control.SetBuildingType("tavern");
//     control.BeginPlacement(xEntity::xRaw::eId("tavern"), price);
#include <cstddef>
#include <deque>
#include <string>

#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/gui/interface/ui_controls/Control.h"
#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/RawId.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}

namespace Game::Ui {

class BuildingControl : public Control, public eEventable {
public:
    static constexpr int EV_SCENE_CLOSED = 13058;
    static constexpr const char* kLockName = "BuildingControl";
    static constexpr int LOCK_KIND = 3;

    BuildingControl();
    ~BuildingControl() override;

    // The main game window's control, or null without a window.
    static BuildingControl* Find();

    // ---- the control
    // The base step, then 7200030 ("BuildingControl", 3).
    void Activate() override;
    // The build menu shown again when a menu item started the placement; the base step; "LIST_build"
    // deselected; the constructor's pattern released; 7200031 (also when inactive).
    void Deactivate(bool applyPause) override;
    void HandleInput(int code, int x, int y) override;
    // Issues the placement a confirming click recorded (the main window's periodic update).
    void Update();

    // Starts the placement of the building type (when the seller sells it and the kingdom can pay):
    // the control takes the mouse and the constructor shows the pattern.
    void BeginPlacement(const xEntity::xRaw::eId& building, const TreasureKeeper& price);
    // The current player's kingdom can pay the seller's price of the building type; "Not enough
    // treasure to buy this building" when not.
    bool CanAfford() const;

    // The entity whose seller sells buildings (normally the castle); null for none.
    void SetSeller(xEntity::eEntity* seller) { m_seller = seller; }
    xEntity::eEntity* GetSeller() const { return m_seller.Get(); }
    void SetBuildingType(const std::string& type) { m_buildingType = type; }
    std::string GetBuildingType() const { return m_buildingType; }
    void SetMenuItemName(const std::string& name) { m_menuItemName = name; }
    const std::string& GetMenuItemName() const { return m_menuItemName; }
    bool IsPlacementPending() const { return m_placementPending; }

    // ---- placeholders
    // Queues a placeholder shown for a building placed and not yet bought.
    void AddPlaceholder(xEntity::eEntity* placeholder);
    // Deletes the oldest placeholder (one deleted meanwhile is simply dropped) and takes it off
    // the queue; nothing when the queue is empty.
    void PopOldestPlaceholder();
    std::size_t PlaceholderCount() const { return m_placeholders.size(); }

    void HandleEvent(const eEvent& event) override;

private:
    // The seller is held softly: a castle destroyed while it is the seller leaves none.
    eSoftLink<xEntity::eEntity> m_seller;
    std::string m_buildingType;
    std::string m_menuItemName;
    std::deque<eSoftLink<xEntity::eEntity>> m_placeholders;
    Vec3 m_clickPosition;
    bool m_placementPending = false;
};

// The upgrade command for the building (the build menu's upgrade button); nothing for null.
void IssueUpgrade(xEntity::eEntity* building);

}  // namespace Game::Ui
