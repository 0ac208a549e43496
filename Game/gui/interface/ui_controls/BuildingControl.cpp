/*
 * Carries a building purchase from menu choice to issued user action, split over two moments: a
 * left click in HandleInput records a point and sets m_placementPending, and Update later turns
 * that into one BuildingUserAction. SetSeller and SetBuildingType must come before BeginPlacement,
 * because CanAfford looks up the commodity from those two fields. Deactivate is the common exit
 * for cancelled, unaffordable and completed placements, and it also drops a pending click.
 * Placeholders live in a separate queue that outlasts each placement and is emptied from the
 * front, or wholly on EV_SCENE_CLOSED.
 */
#include "Game/gui/interface/ui_controls/BuildingControl.h"

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/Interfaces/SoundManagerInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "Game/Buildings/BuildingConstructor.h"
#include "Game/Buildings/BuildingPattern.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/Management/ProductionUserActions.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "Game/Sound/InterfaceSoundManager.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/MouseLocks.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Multiplayer.h"

namespace Game::Ui {

namespace {

constexpr const char* kBuildList = "LIST_build";

void PlayPlacementSound(const std::string& name) {
    if (GUI::SoundManagerInterface* sounds = GUI::System::GetSoundManager()) sounds->PlaySound(name);
}

// The current player's kingdom, or null.
Kingdom* PlacingKingdom() {
    // The player check must precede GetCurrentPlayerKingdom, which is asked only when there is a
    // current player. Callers handle null themselves: CanAfford refuses, Update falls back to
    // NO_PURSE_ID.
    const PlayerManager* players = PlayerManager::Get();
    Kingdoms* kingdoms = Kingdoms::Get();
    if (!players || !players->HasCurrentPlayer() || !kingdoms) return nullptr;
    return kingdoms->FindKingdom(GetCurrentPlayerKingdom());
}

}  // namespace

// The subscription spans the object's lifetime rather than one placement, since placeholders can
// still be queued after the control is deactivated.
BuildingControl::BuildingControl() { SetHandler(EV_SCENE_CLOSED, true); }

BuildingControl::~BuildingControl() { SetHandler(EV_SCENE_CLOSED, false); }

BuildingControl* BuildingControl::Find() {
    MainGameWindow* window = MainGameWindow::Current();
    return window ? &window->GetBuildingControl() : nullptr;
}

void BuildingControl::Activate() {
    Control::Activate();
    // The name given here must match the one sent with EV_UNLOCK in Deactivate; both use
    // kLockName.
    eEvent(MouseLocks::EV_LOCK, new LockEventData({kLockName, LOCK_KIND})).Send();
}

void BuildingControl::Deactivate(bool applyPause) {
    MainGameWindow* window = MainGameWindow::Existing();
    // m_active is read before the base step, so the menu returns only if a placement was really
    // running when the call came.
    if (m_active && !m_menuItemName.empty() && window) {
        // The build menu that started the placement comes back.
        GUI::BaseComponent* root = window->IsValid() ? window->GetRootComponent() : nullptr;
        const GUI::BaseComponent* item = root ? root->FindChild(m_menuItemName, true) : nullptr;
        const std::string& group = item ? GUI::Dynamic::ControlGroupManager::Instance().GetGroupOfControl(item) : std::string();
        if (!group.empty()) window->ShowMenuGroup(group, true);
    }
    // Cleared even when no menu was shown, so a later placement started without a menu item does
    // not bring back an old group.
    m_menuItemName.clear();
    Control::Deactivate(applyPause);
    ControlsListWrap(MainGameWindow::kWindowName, kBuildList, false).DeselectAllItems(false);
    if (BuildingConstructor* constructor = BuildingConstructor::Get()) constructor->ReleaseBuildingPattern();
    eEvent(MouseLocks::EV_UNLOCK, new UnlockEventData(kLockName)).Send();
    // A right click arriving after an accepted left click but before Update cancels that placement
    // too.
    m_placementPending = false;
}

void BuildingControl::BeginPlacement(const xEntity::xRaw::eId& building, const TreasureKeeper& price) {
    // On refusal the whole exit path runs, so a placement already in progress ends as well. The
    // price argument plays no part in this test; it only goes to the constructor.
    if (!CanAfford()) {
        Deactivate(true);
        return;
    }
    const PlayerManager* players = PlayerManager::Get();
    if (!players || !players->HasCurrentPlayer()) return;
    Activate();
    if (BuildingConstructor* constructor = BuildingConstructor::Get())
        constructor->SetBuildingPattern(building, price, GetCurrentPlayerKingdom());
}

bool BuildingControl::CanAfford() const {
    xEntity::eEntity* seller = m_seller.Get();
    Trading::EntitySeller* entitySeller = seller ? Trading::GetEntitySeller(seller) : nullptr;
    const Trading::Commodity* commodity =
        entitySeller ? entitySeller->FindCommodity(eTag(m_buildingType), Trading::CT_BUILDING) : nullptr;
    // No seller, or a seller without this building type, gives a silent false; the console line is
    // kept for payment failures.
    if (!commodity) return false;
    const Kingdom* kingdom = PlacingKingdom();
    TreasureKeeper price;
    // The price is worked out for the seller's kingdom, while the ability to pay is tested on the
    // current player's kingdom.
    commodity->GetPrice(price, GetEntityKingdom(seller), seller);
    if (!kingdom || !kingdom->CanPay(price)) {
        xConsole::eWriter(0) << "Not enough treasure to buy this building" << xConsole::endl;
        return false;
    }
    return true;
}

void BuildingControl::HandleInput(int code, int, int) {
    if (!m_active) return;
    if (IsRightButton(code)) {
        Deactivate(true);
        return;
    }
    // Affordability is tested again at each left click because the treasury can change while the
    // player is choosing a spot. A failure here leaves the control active.
    if (!IsLeftButton(code) || !CanAfford()) return;
    const BuildingConstructor* constructor = BuildingConstructor::Get();
    if (constructor && constructor->CanBuild()) {
        m_placementPending = true;
        // The point is stored at the click, so cursor movement before Update does not shift the
        // building.
        m_clickPosition = BuildingConstructor::GetCursorWorldPosition();
        return;
    }
    xConsole::eWriter(0) << "Can't spawn building here" << xConsole::endl;
    PlayPlacementSound(Sound::InterfaceSoundManager::BLD_CANT_PLACE);
}

void BuildingControl::Update() {
    if (!m_placementPending) return;
    // Reset before anything is issued, so one recorded click yields one action.
    m_placementPending = false;
    Kingdom* kingdom = PlacingKingdom();
    PlayPlacementSound(Sound::InterfaceSoundManager::BLD_PLACED);
    BuildingUserAction action(eTag(m_buildingType), m_clickPosition, m_seller.Get(), kingdom ? kingdom->GetId() : NO_PURSE_ID);
    // A purchase refused where it is issued (ApplyUserAction says why) leaves no placeholder.
    if (Multiplayer::Initialized() && action.Refusal().empty()) {
        // Seen at once here while the purchase travels to the peers.
        if (xEntity::eEntity* placeholder = CreateBuildingPlaceholder(xEntity::xRaw::eId(m_buildingType.c_str()))) {
            // Queued before the action is applied, so the placeholder is already there to be
            // popped whenever the purchase executes.
            AddPlaceholder(placeholder);
            placeholder->SetPlacement(&m_clickPosition, nullptr);
        }
    }
    ApplyUserAction(action);
    Deactivate(false);
}

void BuildingControl::AddPlaceholder(xEntity::eEntity* placeholder) {
    if (!placeholder) return;
    m_placeholders.emplace_back(placeholder);
}

void BuildingControl::PopOldestPlaceholder() {
    if (m_placeholders.empty()) return;
    // An entity destroyed elsewhere still uses up its turn, which keeps the queue in step with the
    // purchases. With A, B and C queued and B destroyed, the second pop finds null and deletes
    // nothing, and the third still gets C.
    xEntity::eEntity* oldest = m_placeholders.front().Get();
    m_placeholders.pop_front();
    if (oldest) DeleteEntity(oldest);
}

void BuildingControl::HandleEvent(const eEvent& event) {
    if (event.Id() != EV_SCENE_CLOSED) return;
    for (const eSoftLink<xEntity::eEntity>& placeholder : m_placeholders) DeleteEntity(placeholder.Get());
    m_placeholders.clear();
}

void IssueUpgrade(xEntity::eEntity* building) {
    if (!building) return;
    // Needs no active control or seller; like a placement, the upgrade goes through
    // ApplyUserAction instead of changing the building directly.
    MakeUpgradeAction action(building);
    ApplyUserAction(action);
}

}  // namespace Game::Ui
