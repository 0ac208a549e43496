/*
 * Implements actions that the game window's buttons and panels run, and registers them together
 * with the window's other actions. An action holds no game state of its own: it looks up the
 * current window, kingdom or grave manager at the moment it runs and does without whatever is
 * absent. Some pass the command on to the window or one of its controls, usually with the selected
 * entity; the checking ones instead write a property of the component they were run for. Amounts
 * come as text from the interface and go through ParseLeadingInt.
 */
#include "Game/gui/interface/windows/GameWindowActions.h"

#include <cctype>
#include <climits>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/Death/GraveManager.h"
#include "Game/Flags/FlagKind.h"
#include "Game/Flags/FlagView.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "Game/gui/interface/ui_controls/SpellCastControl.h"
#include "Game/gui/interface/windows/GameWindowMenus.h"
#include "Game/gui/interface/windows/IngameMenuWindow.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/MouseLocks.h"
#include "Game/gui/interface/windows/frames/GraveyardPanel.h"

namespace Game::Ui {

namespace {

constexpr int kCreateFlagGesture = 1;

// Null while there is no player manager or no current kingdom; the checks that use it then make
// their button inactive.
const Kingdom* ActionsKingdom() {
    const PlayerManager* players = PlayerManager::Get();
    return players ? players->GetCurrentKingdom() : nullptr;
}

std::string ClickedName(const GUI::BaseComponent* component) { return component ? component->GetName() : std::string(); }

// The flag view of the selected entity: its own, else that of the entity it is linked to.
const Flags::FlagView* SelectedFlagView(const MainGameWindow& window) {
    // Selecting a flag finds its own view at once. When the selected entity has none, the linked
    // entity is asked, and the result may still be null.
    const Flags::FlagView* view = Flags::FindFlagView(window.GetSelection().GetEntity());
    return view ? view : Flags::FindFlagView(window.GetSelection().GetLinkedEntity());
}

void SetComponentBool(GUI::BaseComponent* component, const char* property, bool value) {
    if (component) component->SetPropertyValue(property, GUI::PropertyValue(value));
}

}  // namespace

// Reads optional spaces, an optional sign and then digits, and ignores what follows: " -12abc"
// gives -12, while an empty text or one without a leading number gives 0. Out of range values are
// clamped rather than wrapped.
int ParseLeadingInt(const std::string& text) {
    // The character functions need a value in the unsigned char range; a plain char above 127 may
    // be negative, hence the casts.
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    // Once the value has passed INT_MAX, further digits are skipped but no longer added. It can
    // therefore not exceed ten times INT_MAX plus 9, which fits a long long however many digits
    // the text has.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        if (value <= INT_MAX) value = value * 10 + (text[i] - '0');
    // The sign is applied before clamping, so that "-2147483648", whose digits alone exceed
    // INT_MAX, still gives INT_MIN exactly.
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

void OpenIngameMenuAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    if (IngameMenuWindow* menu = IngameMenuWindow::Instance()) menu->Open();
}

void SelectMyCastleAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    if (MainGameWindow* window = MainGameWindow::Current()) window->SelectMyCastle();
}

void CreateFlagAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) {
    MainGameWindow* window = MainGameWindow::Current();
    // A flag is started only when the mouse gesture is not locked, the window's cooldown is over
    // and the flag control may be activated. If one of these fails, the click has no effect at
    // all. The window is tested first because the later conditions use it.
    if (!window || MouseLocks::Instance().IsLocked(MouseLocks::KindForInput(kCreateFlagGesture)) || !window->IsCooldownOver() ||
        !window->GetInteractionControls().CanActivateControl(InteractionControls::UI_CONTROL_FLAG))
        return;
    // The name of the clicked component is handed on, so the flag control can tell which button
    // started it; without a component the name is empty.
    window->GetFlagControl().StartFromButton(ClickedName(component));
}

void SetFlagCostAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    if (MainGameWindow* window = MainGameWindow::Current()) window->GetFlagControl().ResetPrize(window->GetSelection().GetEntity());
}

void DeleteFlagAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    if (MainGameWindow* window = MainGameWindow::Current()) window->DeleteSelectedFlag();
}

void FocusOnFlagTargetAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    if (MainGameWindow* window = MainGameWindow::Current()) window->FocusOnFlagTarget();
}

void FocusCameraOnSelectionAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    MainGameWindow* window = MainGameWindow::Current();
    if (!window) return;
    SpellCastControl* spell = window->GetInteractionControls().GetSpellCastControl();
    // While a spell is waiting for its target, a click on the selected entity's picture serves as
    // the choice of target and the camera stays where it is. Otherwise the same click moves the
    // camera.
    if (spell && spell->IsActive())
        spell->CastAtEntity(window->GetSelection().GetEntity());
    else
        window->FocusCameraOnSelection();
}

void CheckFlagHasTargetAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) {
    const MainGameWindow* window = MainGameWindow::Current();
    // Without a window or a flag view the pointer is null and the component is hidden, so it does
    // not stay visible from an earlier selection.
    const Flags::FlagView* view = window ? SelectedFlagView(*window) : nullptr;
    SetComponentBool(component, "visible", view && (view->HasKind(Flags::KIND_ATTACK) || view->HasKind(Flags::KIND_PROTECT)));
}

void CheckMoneyAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) {
    const Kingdom* kingdom = ActionsKingdom();
    // The price is this action's user data, and having exactly that sum is enough: for "250",
    // 249.5 leaves the button inactive and 250 makes it active. Text without a leading number
    // counts as a price of 0.
    const bool enough = kingdom && kingdom->Get(TreasureKeeper::MONEY) >= static_cast<float>(ParseLeadingInt(GetActionUserData(*this)));
    SetComponentBool(component, "active", enough);
}

void IncreaseFlagRewardAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) {
    MainGameWindow* window = MainGameWindow::Current();
    if (!window) return;
    // The amount belongs to the clicked component, not to the action as in CheckMoneyAction, so
    // several buttons can share this one action with different steps.
    const int amount = ParseLeadingInt(GUI::Dynamic::ControlGroupManager::Instance().GetUserData(component));
    window->GetFlagControl().RaisePrize(window->GetSelection().GetEntity(), amount);
}

void SelectedEntityMouseExitAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    MainGameWindow* window = MainGameWindow::Current();
    // The conditional covers a missing window as well as a missing spell control. It undoes what
    // SelectedEntityMouseEnterAction set, so the two have to be bound to the same component as a
    // pair.
    if (SpellCastControl* spell = window ? window->GetInteractionControls().GetSpellCastControl() : nullptr) spell->ClearHoverTarget();
}

void SelectedEntityMouseEnterAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    MainGameWindow* window = MainGameWindow::Current();
    // The entity selected at the moment the mouse enters becomes the spell's hover target; a
    // selection that changes while the mouse rests there is not picked up by this action.
    if (SpellCastControl* spell = window ? window->GetInteractionControls().GetSpellCastControl() : nullptr)
        spell->HoverTarget(window->GetSelection().GetEntity());
}

void CheckGraveyardResurrectAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) {
    const Kingdom* kingdom = ActionsKingdom();
    const GraveManager* graves = GraveManager::Get();
    // At least one dead unit of the current kingdom is needed for the button to be active.
    // Visibility is set separately and always to true, so with an empty graveyard the button stays
    // on show but inactive.
    SetComponentBool(component, "active", kingdom && graves && graves->GetDeadCount(kingdom->GetDescriptor()) > 0);
    SetComponentBool(component, "visible", true);
}

void GraveyardResurrectAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    // This only opens the panel for the selected entity; the resurrecting itself is not done by
    // this action.
    if (MainGameWindow* window = MainGameWindow::Current()) window->GetGraveyardPanel().Open(window->GetSelection().GetEntity());
}

// In the window's order.
void RegisterGameWindowActions() {
    // Each action is created with new and handed to the manager; no pointer is kept or deleted
    // here. A new action of the game window needs its own line in this list, since defining the
    // class does not register it.
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new OpenIngameMenuAction);
    actions.RegisterAction(new SelectMyCastleAction);
    actions.RegisterAction(new CreateFlagAction);
    actions.RegisterAction(new SetFlagCostAction);
    actions.RegisterAction(new DeleteFlagAction);
    actions.RegisterAction(new RecruitHeroAction);
    actions.RegisterAction(new BuildUpgradeAction);
    actions.RegisterAction(new ActivateMTowerAction);
    actions.RegisterAction(new CheckActivateMTowerAction);
    actions.RegisterAction(new ActivateBuildSpellAction);
    actions.RegisterAction(new CheckActivateBuildSpellAction);
    actions.RegisterAction(new CastleMenuItemClickAction);
    actions.RegisterAction(new CastleMenuBuildCancelAction);
    actions.RegisterAction(new CheckBuildAvailableAction);
    actions.RegisterAction(new CheckBuildUpgradebleAction);
    actions.RegisterAction(new CheckRecruitAction);
    actions.RegisterAction(new CheckInventionAction);
    actions.RegisterAction(new CheckBuildSpellAction);
    actions.RegisterAction(new InventAction);
    actions.RegisterAction(new BuildSpellAction);
    actions.RegisterAction(new FocusOnFlagTargetAction);
    actions.RegisterAction(new FocusCameraOnSelectionAction);
    actions.RegisterAction(new CheckFlagHasTargetAction);
    actions.RegisterAction(new CheckMoneyAction);
    actions.RegisterAction(new IncreaseFlagRewardAction);
    actions.RegisterAction(new BuildInZoneAction);
    actions.RegisterAction(new CheckBuildInZoneAction);
    actions.RegisterAction(new SelectedEntityMouseExitAction);
    actions.RegisterAction(new SelectedEntityMouseEnterAction);
    actions.RegisterAction(new CheckGraveyardResurrectAction);
    actions.RegisterAction(new GraveyardResurrectAction);
    actions.RegisterAction(new UpgradeUnitAction);
    actions.RegisterAction(new CheckUpgradeUnitAction);
}

}  // namespace Game::Ui
