/*
 * Loads the menu layouts, turns an offer into a button's look, and starts building placement from
 * a menu click. Loading runs once until its flag is reset, and a bad file is logged without ending
 * the load. The property setters accept a null control, so the check actions can pass on whatever
 * they were given. A build click passes through the window's building control, which supplies the
 * seller and receives the type and price.
 */
#include "Game/gui/interface/windows/GameWindowMenus.h"

#include <stdexcept>
#include <string>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/SystemLevel/Actions/Action.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/Commodities/CommodityEntity.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/gui/InitGUI.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "Game/gui/dynamic/RefreshDynamicControls.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/MouseLocks.h"
#include "Game/gui/interface/windows/RefreshPricedPanels.h"
#include "Game/gui/interface/windows/frames/GraveyardPanel.h"
#include "Game/gui/interface/windows/frames/LordsSelectionPanel.h"
#include "Game/gui/interface/windows/frames/MagicPanel.h"
#include "Game/gui/propertyBlock/PropertyBlockManager.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/io/Select.h"

namespace Game::Ui {

namespace {

bool g_dynamicMenusLoaded = false;

}  // namespace

void LoadDynamicMenus() {
    if (g_dynamicMenusLoaded) return;
    try {
        GUI::PropertyBlockManager::Instance().Load(GUI::PropertyBlockManager::kDefaultPath);
    } catch (const std::exception& error) {
        xDebug::Error(GUI::PropertyBlockManager::kDefaultPath, 0, error.what());
    }
    std::vector<std::string> files;
    files.reserve(128);
    // If the listing throws midway, the files found so far are kept and still loaded below.
    try {
        for (xIo::xRepository::eSelect select(kDynamicMenuFolder, "*.xml"); select.Valid(); select.Next()) files.push_back(*select);
    } catch (const std::exception& error) {
        xDebug::Error(kDynamicMenuFolder, 0, error.what());
    }
    // A layout that fails does not stop the others: the manager names the file and its fault.
    for (const std::string& file : files) {
        try {
            GUI::Dynamic::ControlGroupManager::Instance().LoadXGML(file, GetLocalizerText());
        } catch (const std::exception& error) {
            xDebug::Error(file, 0, error.what());
        }
    }
    // Set even when something failed, so a broken file is not tried again on each call, only after
    // ResetDynamicMenusLoaded.
    g_dynamicMenusLoaded = true;
}

void ResetDynamicMenusLoaded() { g_dynamicMenusLoaded = false; }

// State 0 hides the control, 1 shows it inactive and 2 shows it active. Both properties are
// written each time, so nothing remains from the previous offer.
void SetControlAvailability(int state, GUI::BaseComponent* component) {
    if (!component) return;
    component->SetPropertyValue("visible", GUI::PropertyValue(state != 0));
    component->SetPropertyValue("active", GUI::PropertyValue(state == 2));
}

// A negative price means "no price" and keeps the present text; 0 is a real price and shows as
// "0".
void SetControlPriceText(int price, GUI::BaseComponent* component) {
    if (!component || price < 0) return;
    component->SetPropertyValue("text", GUI::PropertyValue(std::to_string(price)));
}

std::string GetActionUserData(const GUI::Action& action) { return action.GetParameters().GetString("userdata"); }

void ActivateBuildControl(const std::string& menuId, const std::string& buildingType) {
    MainGameWindow* window = MainGameWindow::Current();
    if (!window) return;
    InteractionControls& controls = window->GetInteractionControls();
    BuildingControl& control = window->GetBuildingControl();
    // A new build click replaces the placement in progress; dropping it is not a cancel.
    if (control.IsActive()) control.Deactivate(false);
    // The clicked item is deselected on refusal, so the build list does not show a choice that has
    // no placement behind it.
    if (MouseLocks::Instance().IsLocked(1) || !controls.CanActivateControl(InteractionControls::UI_CONTROL_BUILD)) {
        ControlsListWrap(MainGameWindow::kWindowName, "LIST_build", false).DeselectAllItems(false);
        xConsole::eWriter(1) << "Can not activate control: UI_CONTROL_BUILD" << xConsole::endl;
        return;
    }
    xEntity::eEntity* seller = control.GetSeller();
    if (!seller) {
        xConsole::eWriter(1) << "buildingControl without seller" << xConsole::endl;
        return;
    }
    Trading::EntitySeller* entitySeller = Trading::GetEntitySeller(seller);
    Trading::Commodity* commodity = entitySeller ? entitySeller->FindCommodity(eTag(buildingType), Trading::CT_BUILDING) : nullptr;
    // The cast yields null for a null commodity too, so the one test below covers a seller without
    // the extender, an unknown type and a commodity that isn't an entity.
    const auto* building = dynamic_cast<const Trading::CommodityEntity*>(commodity);
    if (!building) {
        xConsole::eWriter(3) << "commodity is NULL for \"" << buildingType << "\"" << xConsole::endl;
        return;
    }
    TreasureKeeper price;
    // Priced for the seller's kingdom, not the player manager's current one.
    commodity->GetPrice(price, GetEntityKingdom(seller), seller);
    // The menu name and commodity id are stored before placement begins. BeginPlacement itself
    // gets the entity type, a separate value from the commodity's id.
    control.SetMenuItemName(menuId);
    control.SetBuildingType(commodity->GetId().str());
    control.BeginPlacement(building->GetEntityType(), price);
}

void RefreshPricedPanels() {
    if (MainGameWindow* window = MainGameWindow::Current()) {
        window->GetMagicPanel().RefreshGold();
        if (window->GetLordsPanel().IsOpen()) window->GetLordsPanel().Refresh();
        if (window->GetGraveyardPanel().IsOpen()) window->GetGraveyardPanel().Refresh(GraveyardPanel::KeepOrder);
    }
    // Runs even without a main window; the panels above are skipped in that case.
    RefreshDynamicControls(false, true);
}

}  // namespace Game::Ui
