/*
 * Drives the main window's menu buttons for whatever is selected. On a refresh, a check action
 * asks the selection for an offer, a state with a price, and writes it to the button's properties.
 * On a click, the matching action reads the button's user data, fetches the selection anew and
 * issues the order. The selection comes from the current window and the kingdom from the player
 * manager, and either may be missing, so the actions test for that. The combined invention and
 * spell actions forward to the plain ones and share one file-level flag that says whether the
 * invention is made.
 */
#include "Game/gui/interface/windows/GameWindowMenuActions.h"

#include <memory>
#include <string>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/TemporaryActionHolder.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/Commodities/CommodityUnitUpgrade.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/Management/FakeProductionGUIExtender.h"
#include "Game/EntityTrading/Management/ProductionUserActions.h"
#include "Game/EntityTrading/UnitUpgradeOffers.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "Game/gui/dynamic/RefreshDynamicControls.h"
#include "Game/gui/interface/windows/GameWindowMenus.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/ProductionPanel.h"
#include "Game/gui/interface/windows/frames/HintPanel.h"
#include "Game/gui/interface/windows/utils/SelectedEntityInfo.h"
#include "engine/core/Debug.h"
#include "engine/entity/Entity.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Multiplayer.h"

namespace Game::Ui {

namespace {

constexpr const char* kMenuSource = "gui/interface/windows/gameWindow";
constexpr const char* kHallOfLords = "hall_of_lords";

// What the last invention check found: an invented item turns into its spell.
bool g_alreadyInvented = false;

// Null while there is no main window. The pointer is taken from the window's own reference, so
// callers fetch it again on each call and don't keep it between events.
const SelectedEntityInfo* MenuSelection() {
    const MainGameWindow* window = MainGameWindow::Current();
    return window ? &window->GetSelection() : nullptr;
}

Kingdom* MenuKingdom() {
    const PlayerManager* players = PlayerManager::Get();
    return players ? players->GetCurrentKingdom() : nullptr;
}

// The clicked button's user data.
std::string ClickedUserData(const GUI::BaseComponent* component) {
    return GUI::Dynamic::ControlGroupManager::Instance().GetUserData(component);
}

// The float price is cut to an int on its way into the text: 149.9 shows as 149. The callers'
// start value of -1 arrives as -1, which leaves the old text in place.
void ShowOffer(int state, float price, GUI::BaseComponent* component) {
    SetControlAvailability(state, component);
    SetControlPriceText(price, component);
}

// A build item's check: an empty "userdata" hides the button; else the offer's state and price.
template <class Offer>
void CheckBuildOffer(const GUI::Action& action, GUI::BaseComponent* component, Offer offer) {
    const std::string type = GetActionUserData(action);
    const SelectedEntityInfo* selection = MenuSelection();
    if (type.empty() || !selection) {
        if (component) component->SetPropertyValue("visible", GUI::PropertyValue(false));
        return;
    }
    // Stays at -1 when the offer names no price, as in the hall of lords case, so the button's
    // text isn't overwritten.
    float price = -1.0f;
    const int state = offer(*selection, type, price);
    ShowOffer(state, price, component);
}

// The selected entity when it is a ready building of the player's that sells temporary actions,
// with the first of them.
xEntity::eEntity* SpellSellingBuilding(Trading::Commodity*& first) {
    // Returns null, with "first" untouched, at the first condition that fails: no selection, a
    // building that isn't ready, no seller, or an empty list or null first entry. Callers may
    // therefore use "first" only after testing the returned building.
    const SelectedEntityInfo* selection = MenuSelection();
    xEntity::eEntity* building = selection ? selection->GetEntity() : nullptr;
    if (!building || !selection->IsSelectedBuildingReady(true, false)) return nullptr;
    Trading::EntitySeller* seller = Trading::GetEntitySeller(building);
    if (!seller) return nullptr;
    const auto& list = seller->GetPriceList(Trading::CT_TEMPORARY_ACTION);
    if (list.empty() || !list.front()) return nullptr;
    first = list.front();
    return building;
}

}  // namespace

// Without a window the answer is Hidden and the price is not written, so callers set it to -1
// beforehand.
int SelectedUpgradeOffer(float& price) {
    const SelectedEntityInfo* selection = MenuSelection();
    return selection ? selection->CanUpgrade(price) : SelectedEntityInfo::Hidden;
}

namespace {

// A click that spends money or changes the building changes what the hint under the cursor says.
void RefreshWindowHint() {
    if (MainGameWindow* window = MainGameWindow::Current()) window->GetHintPanel().Refresh();
}

}  // namespace

void UpgradeSelectedBuilding() {
    const SelectedEntityInfo* selection = MenuSelection();
    if (!selection || !selection->GetEntity() || selection->GetKind() != EntitySelect::KIND_BUILDING) return;
    float price = -1.0f;
    // The offer is queried here only in a multiplayer game, since the test short-circuits. Just
    // the Hidden state is refused at this point; any other state goes on to IssueUpgrade.
    if (Multiplayer::Initialized() && SelectedUpgradeOffer(price) == SelectedEntityInfo::Hidden) {
        xDebug::Warning(0, kMenuSource, 1551, "building upgrade button click when upgrade disabled");
        return;
    }
    IssueUpgrade(selection->GetEntity());
    RefreshWindowHint();
}

// The buyer is the current kingdom, passed by id together with the id of the building's first
// temporary action. The price isn't compared here; that happens in CheckActivateBuildSpellAction
// when the button is refreshed.
void BuySelectedBuildingSpell(bool queued) {
    Trading::Commodity* first = nullptr;
    xEntity::eEntity* building = SpellSellingBuilding(first);
    Kingdom* kingdom = MenuKingdom();
    if (!building || !kingdom) return;
    IssueBuyTmpAction(building, first->GetId(), kingdom->GetId(), queued);
}

// ---- castle build items

void CastleMenuItemClickAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                                              const GUI::InputEvent*) {
    const std::string userData = ClickedUserData(component);
    if (userData.empty()) return;
    const std::string menuId = GUI::Dynamic::ControlGroupManager::Instance().GetGroupOfControl(component);
    // An empty group is reported but does not stop the click: the control is still activated, with
    // an empty menu name.
    if (menuId.empty())
        xDebug::Warning(0, kMenuSource, 352, format("empty menu id for the buiding menu item! (userdata='%1%')", userData));
    ActivateBuildControl(menuId, userData);
}

void CastleMenuBuildCancelAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    // Passes true, unlike ActivateBuildControl, which passes false when a new build click merely
    // replaces the placement in progress.
    if (MainGameWindow* window = MainGameWindow::Current()) window->GetBuildingControl().Deactivate(true);
}

void CheckBuildAvailableAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                                              const GUI::InputEvent*) {
    CheckBuildOffer(*this, component, [](const SelectedEntityInfo& selection, const std::string& type, float& price) {
        // The hall of lords is never built in a multiplayer game.
        if (Multiplayer::Initialized() && type == kHallOfLords) return static_cast<int>(SelectedEntityInfo::Hidden);
        return static_cast<int>(selection.CanBuild(eTag(type), price));
    });
}

// ---- zone build items

void CheckBuildInZoneAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                                           const GUI::InputEvent*) {
    CheckBuildOffer(*this, component, [](const SelectedEntityInfo& selection, const std::string& type, float& price) {
        return static_cast<int>(selection.CanBuildInZone(eTag(type), price));
    });
}

void BuildInZoneAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) {
    const std::string type = ClickedUserData(component);
    const SelectedEntityInfo* selection = MenuSelection();
    if (type.empty() || !selection) return;
    selection->BuildInZone(eTag(type));
    // The order may change what the other buttons can offer, so the dynamic controls are refreshed
    // at once.
    RefreshDynamicControls(false, true);
}

// ---- the building's upgrade

void CheckBuildUpgradebleAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                                               const GUI::InputEvent*) {
    float price = -1.0f;
    const int state = SelectedUpgradeOffer(price);
    ShowOffer(state, price, component);
}

void BuildUpgradeAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    UpgradeSelectedBuilding();
}

// ---- recruit items

void CheckRecruitAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) {
    const std::string heroClass = GetActionUserData(*this);
    const SelectedEntityInfo* selection = MenuSelection();
    // An empty class or a missing selection leaves the button as it was, whereas the build checks
    // hide theirs in the same case.
    if (heroClass.empty() || !selection) return;
    float price = -1.0f;
    const int state = selection->CanRecruit(heroClass, price);
    ShowOffer(state, price, component);
}

void RecruitHeroAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) {
    const std::string heroClass = ClickedUserData(component);
    MainGameWindow* window = MainGameWindow::Current();
    if (heroClass.empty() || !window) return;
    const bool multiplayer = Multiplayer::Initialized();
    // The button shows the offer as of its last refresh, so a multiplayer game asks again at the
    // click and drops anything but Enabled. Otherwise the click goes straight to the recruit
    // control. The price is needed only as an output argument here.
    if (multiplayer) {
        float price = -1.0f;
        if (window->GetSelection().CanRecruit(heroClass, price) != SelectedEntityInfo::Enabled) return;
    }
    RecruitControl& recruit = window->GetRecruitControl();
    // Class and building must be set before Recruit, which takes no arguments and would otherwise
    // work with whatever the control held from an earlier click.
    recruit.SetHeroType(heroClass);
    recruit.SetBuilding(window->GetSelection().GetEntity());
    recruit.Recruit();
    RefreshWindowHint();
    RefreshDynamicControls(multiplayer, true);
}

// ---- invention items

void CheckInventionAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                                         const GUI::InputEvent*) {
    const std::string name = GetActionUserData(*this);
    const SelectedEntityInfo* selection = MenuSelection();
    if (name.empty() || !selection) return;
    float price = -1.0f;
    // An invention already made hides its button without asking CanInvent, so the price stays at
    // -1 and the text is kept.
    const bool invented = selection->IsInvented(name);
    const int state = invented ? SelectedEntityInfo::Hidden : selection->CanInvent(name, price);
    ShowOffer(state, price, component);
    // Left for RunSpellDelegate, which reads it as soon as this check returns and then moves the
    // control on to its spell template.
    g_alreadyInvented = invented;
}

void InventAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) {
    const std::string name = ClickedUserData(component);
    const SelectedEntityInfo* selection = MenuSelection();
    if (name.empty() || !selection) return;
    selection->DoInvent(name);
    // Turned off by hand because the next CheckInventionAction is what sets "active" from the
    // offer again; until then the button no longer shows as active.
    if (component) component->SetPropertyValue("active", GUI::PropertyValue(false));
}

// ---- spell items

void CheckActivateBuildSpellAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                                                  const GUI::InputEvent*) {
    // Ends in one of three ways: a ready seller gets its price and "active" set, a selection that
    // sells nothing leaves the button alone, and anything else hides it. The first way never sets
    // "visible" to true, so a caller that needs the button shown must do that itself.
    if (!component) return;
    const SelectedEntityInfo* selection = MenuSelection();
    xEntity::eEntity* selected = selection ? selection->GetEntity() : nullptr;
    Trading::Commodity* first = nullptr;
    if (xEntity::eEntity* building = SpellSellingBuilding(first)) {
        const Kingdom* kingdom = MenuKingdom();
        int price = -1;
        if (kingdom) {
            TreasureKeeper cost;
            first->GetPrice(cost, kingdom->GetDescriptor(), building);
            price = static_cast<int>(cost.Get(TreasureKeeper::MONEY));
            // A price of -1 also marks a kingdom that can't pay. With a cost of 300 and 250 in the
            // treasury, price becomes -1, the text is left alone and the button goes inactive;
            // with exactly 300 the price stays 300 and the purchase is allowed.
            if (kingdom->Get(TreasureKeeper::MONEY) < cost.Get(TreasureKeeper::MONEY)) price = -1;
        }
        SetControlPriceText(price, component);
        const TemporaryActionHolder* holder = FindExtender<TemporaryActionHolder>(building);
        // One temporary action at a time: while the building's holder still has one, the button is
        // inactive even if the kingdom can pay. A building without a holder counts as idle.
        const bool running = holder && holder->GetAction();
        const bool active = !running && first->IsAvailable(true, building) && price >= 0;
        component->SetPropertyValue("active", GUI::PropertyValue(active));
        return;
    }
    // A selection that sells nothing keeps the button as it is; a seller that is not ready, not
    // the player's or offers no spell hides it, as does a menu with nothing selected.
    if (selected && !Trading::GetEntitySeller(selected)) return;
    component->SetPropertyValue("visible", GUI::PropertyValue(false));
}

void ActivateBuildSpellAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    BuySelectedBuildingSpell(false);
}

void ActivateMTowerAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    // Bought with the queued flag set, unlike the plain spell button, and then the product line is
    // switched off whether or not the purchase was issued.
    BuySelectedBuildingSpell(true);
    if (MainGameWindow* window = MainGameWindow::Current()) window->GetProductionPanel().ShowProductLine(false);
}

void CheckActivateMTowerAction::ActionExecute(GUI::BaseComponent* root, GUI::BaseComponent* parent, GUI::BaseComponent* component,
                                              const GUI::InputEvent* event) {
    if (MainGameWindow* window = MainGameWindow::Current()) window->GetProductionPanel().ShowProductLine(false);
    // A temporary is enough here, and no parameters are copied to it, because this check works
    // from the selection and never reads "userdata".
    CheckActivateBuildSpellAction check;
    check.ActionExecute(root, parent, component, event);
}

namespace {

// Runs the delegate with a copy of the action's parameters, then switches the control to its
// alternative template once the invention is made.
void RunSpellDelegate(const GUI::Action& from, GUI::Action& delegate, GUI::BaseComponent* root, GUI::BaseComponent* parent,
                      GUI::BaseComponent* component, const GUI::InputEvent* event) {
    // The delegates are static and shared by every button of this kind, so they still hold the
    // parameters of the last one. Copying first is what makes CheckInventionAction read this
    // button's "userdata".
    delegate.GetParameters() = from.GetParameters();
    delegate.ActionExecute(root, parent, component, event);
    if (g_alreadyInvented && component) GUI::Dynamic::ControlGroupManager::Instance().AdvanceAppearance(component);
}

}  // namespace

void CheckBuildSpellAction::ActionExecute(GUI::BaseComponent* root, GUI::BaseComponent* parent, GUI::BaseComponent* component,
                                          const GUI::InputEvent* event) {
    static CheckInventionAction invention;
    static CheckActivateBuildSpellAction spell;
    // Non-empty user data names an invention; empty user data means the button stands for the
    // building's spell. BuildSpellAction makes the same choice, but from the clicked control's
    // data.
    if (!GetActionUserData(*this).empty()) {
        RunSpellDelegate(*this, invention, root, parent, component, event);
        return;
    }
    // The spell check can hide the button but doesn't show it again, so it is made visible first.
    // Without this, a button hidden once would stay hidden after a ready building is selected.
    if (component) component->SetPropertyValue("visible", GUI::PropertyValue(true));
    RunSpellDelegate(*this, spell, root, parent, component, event);
}

void BuildSpellAction::ActionExecute(GUI::BaseComponent* root, GUI::BaseComponent* parent, GUI::BaseComponent* component,
                                     const GUI::InputEvent* event) {
    static InventAction invention;
    static ActivateBuildSpellAction spell;
    if (!ClickedUserData(component).empty())
        RunSpellDelegate(*this, invention, root, parent, component, event);
    else
        RunSpellDelegate(*this, spell, root, parent, component, event);
}

// ---- unit upgrade items

void CheckUpgradeUnitAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                                           const GUI::InputEvent*) {
    if (!component) return;
    const std::string name = GetActionUserData(*this);
    const SelectedEntityInfo* selection = MenuSelection();
    xEntity::eEntity* unit = selection ? selection->GetEntity() : nullptr;
    const Fake_ProductionGUIExtender* pending = Fake_ProductionGUIExtender::Get();
    // A unit whose upgrade is already pending shows no upgrade buttons, which keeps a second order
    // from being given while the first is under way.
    if (name.empty() || !unit || (pending && pending->IsUpgradePending(unit->ActorId()))) {
        component->SetPropertyValue("visible", GUI::PropertyValue(false));
        return;
    }
    Trading::UnitUpgradeOffers offers;
    Trading::GetUnitUpgradeOffers(true, unit, offers);
    const Kingdom* kingdom = MenuKingdom();
    int price = -1;
    bool active = false;
    // The first offer with the button's id decides, and the loop stops there. If none matches, or
    // there is no current kingdom, the button is still shown, but inactive and with its old price
    // text.
    for (int i = 0; i < offers.Size(); ++i) {
        Trading::Commodity* commodity = offers[i].commodity;
        if (!commodity || commodity->GetId() != eTag(name)) continue;
        if (kingdom) {
            TreasureKeeper cost;
            commodity->GetPrice(cost, kingdom->GetDescriptor(), unit);
            price = static_cast<int>(cost.Get(TreasureKeeper::MONEY));
            Trading::EntitySeller* seller = Trading::GetEntitySeller(offers[i].building);
            // The gold is not compared here. The offering building's seller answers for this
            // kingdom, and an offer whose building has no seller leaves the button inactive.
            active = seller && seller->CanSell(commodity->GetId(), Trading::CT_UNIT_UPGRADE, *kingdom);
        }
        break;
    }
    SetControlPriceText(price, component);
    component->SetPropertyValue("active", GUI::PropertyValue(active));
    component->SetPropertyValue("visible", GUI::PropertyValue(true));
}

void UpgradeUnitAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) {
    const std::string name = ClickedUserData(component);
    const SelectedEntityInfo* selection = MenuSelection();
    xEntity::eEntity* unit = selection ? selection->GetEntity() : nullptr;
    Kingdom* kingdom = MenuKingdom();
    if (name.empty() || !unit || !kingdom) return;
    // Two kingdoms go into the action: the unit's own and, by id, the current one. The upgrade
    // goes through ApplyUserAction instead of changing the unit here.
    UpgradeUnitActionUserAction action(GetEntityKingdom(unit), unit, eTag(name), kingdom->GetId());
    ApplyUserAction(action);
}

}  // namespace Game::Ui
