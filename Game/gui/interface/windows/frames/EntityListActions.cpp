/*
 * Turns mode buttons, clicks and hovers on the entity list into calls on the game's windows. The
 * mode actions go through OnEntityList, which finds the main window and catches a layout value of
 * the wrong type. The item actions instead read the row's tag and resolve it to an entity or a
 * party id. The hover pair first asks OpenLordsTransfer which window's hint to use, since that
 * window shares these rows. Windows and controls are looked up afresh on each call and not kept.
 */
#include "Game/gui/interface/windows/frames/EntityListActions.h"

#include <charconv>
#include <string>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityToString.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Utility/SelectionQueries.h"
#include "Game/gui/WorldQueries.h"
#include "Game/gui/interface/ui_controls/SpellCastControl.h"
#include "Game/gui/interface/windows/LordsTransferWindow.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/frames/EntityCardPanel.h"
#include "Game/gui/interface/windows/frames/EntityListPanel.h"
#include "Game/gui/interface/windows/frames/EventLogCommands.h"
#include "Game/gui/interface/windows/frames/HintPanel.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"

namespace Game::Ui {

namespace {

// Runs the step on the main window's entity list; a layout fault is told once per run of the program.
template <class Step>
void OnEntityList(Step step) {
    // Existing() may give null, and then the step is not run at all, so a step can take both of
    // its references as valid.
    MainGameWindow* window = MainGameWindow::Existing();
    if (!window) return;
    try {
        step(*window, window->GetEntityListPanel());
    } catch (const GUI::bad_get&) {
        static bool reported = false;
        if (!reported) xDebug::Error(__FILE__, __LINE__, "entity list: \"width\" of \"ENTITY_INDEX\" is not an int");
        reported = true;
    }
}

// ShowMode also works on a panel that is already open, so the four mode buttons switch lists and
// do not close the panel; only EntityListPanel_Show toggles.
void ShowEntityListMode(int mode) {
    OnEntityList([mode](MainGameWindow&, EntityListPanel& panel) { panel.ShowMode(mode); });
}

// The entity of an item's tag: its decimal id; anything else is no entity.
xEntity::eEntity* ItemEntity(const std::string& tag) {
    unsigned id = 0;
    // Parsing as unsigned takes no sign and no leading space, and the end pointer shows whether
    // the whole tag was used. "1042" passes; "12a" stops at the 'a' and gives null; "70000" parses
    // but is over 0xFFFF (65535) and gives null too. Only a tag that passes is looked up, so the
    // result can still be null when no such entity is found.
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), id);
    if (tag.empty() || error != std::errc() || end != tag.data() + tag.size() || id > 0xFFFFu) return nullptr;
    return FindEntityByIdText(tag);
}

// The lords transfer window while it is open (its lists use these rows), else null.
LordsTransferWindow* OpenLordsTransfer() {
    LordsTransferWindow* lords = LordsTransferWindow::Existing();
    // The window object can exist while closed, so existence alone is not enough to send hints to
    // it.
    return lords && lords->IsOpened() ? lords : nullptr;
}

}  // namespace

void EntityListPanel_Show::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    OnEntityList([](MainGameWindow&, EntityListPanel& panel) {
        // IsShown() turns false as soon as Hide() begins, not when the slide ends, so a second
        // press during the slide out brings the panel back.
        if (panel.IsShown())
            panel.Hide();
        else
            panel.ShowMode(EntityListPanel::AllHeroes);
    });
}

void EntityListPanel_ShowAllHero::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    ShowEntityListMode(EntityListPanel::AllHeroes);
}

void EntityListPanel_ShowInHouse::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    ShowEntityListMode(EntityListPanel::InHouse);
}

void EntityListPanel_ShowLocalGoods::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*,
                                                   const GUI::InputEvent*) {
    ShowEntityListMode(EntityListPanel::LocalGoods);
}

void EntityListPanel_ShowParty::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    ShowEntityListMode(EntityListPanel::Party);
}

void EntityListPanel_PartyItemSelect::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                                                    const GUI::InputEvent*) {
    if (ItemSelectionType(*this) != "LMB") return;
    const std::string tag = ItemTag(*this, component);
    int partyId = 0;
    // The party id is the part of the tag before the first space: "12 abc" gives "12". Without a
    // space, find returns npos and substr keeps the whole tag.
    const std::string number = tag.substr(0, tag.find(' '));
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), partyId);
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) return;
    const PlayerManager* players = PlayerManager::Get();
    // CurrentKingdom is asked for only once a current player is known to exist; otherwise the
    // kingdom stays null and the click is dropped below.
    const Kingdom* kingdom = players && players->HasCurrentPlayer() ? EntitySelect::CurrentKingdom() : nullptr;
    const AI::PartsObserver* observer = AI::PartsObserver::Get();
    if (!kingdom || !observer) return;
    // The kingdom's descriptor goes with the id, so the party is looked up for the current
    // player's kingdom. No first member means the selection stays as it is.
    if (xEntity::eEntity* first = observer->FindPartyFirstMember(partyId, kingdom->GetDescriptor())) SelectEntity(first, 2, 1, 1);
}

void EntityListPanel_EntityItemSelect::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                                                     const GUI::InputEvent*) {
    const std::string type = ItemSelectionType(*this);
    if (type != "LMB" && type != "RMB") return;
    MainGameWindow* window = MainGameWindow::Existing();
    if (!window) return;
    xEntity::eEntity* entity = ItemEntity(ItemTag(*this, component));
    InteractionControls& controls = window->GetInteractionControls();
    // Read once before the buttons are told apart, because an active spell changes the meaning of
    // both: the left button casts and the right one cancels.
    const bool casting = controls.IsControlActive(InteractionControls::UI_CONTROL_SPELL_CAST);
    if (type == "LMB") {
        // Traced before the checks below, so left clicks that are then ignored also appear in the
        // log.
        xConsole::eWriter(xConsole::MODE_TRACE) << "EntityItemSelect " << Utility::EntityToString(entity) << xConsole::endl;
        // An active party control blocks left clicks only; a right click still reaches the code
        // below.
        if (controls.IsControlActive(InteractionControls::UI_CONTROL_PARTY)) return;
        if (casting) {
            // While a spell is aimed, a row without an entity casts nothing, and the return keeps
            // the click from changing the selection.
            if (SpellCastControl* spell = controls.GetSpellCastControl(); spell && entity) spell->CastAtEntity(entity);
            return;
        }
        // The entity may be null here, when the tag did not resolve to one.
        SelectEntity(entity, 2, 1, 0);
        return;
    }
    // Cancelling the spell uses up the right click; opening the card takes another one.
    if (casting) {
        if (SpellCastControl* spell = controls.GetSpellCastControl()) spell->Deactivate(true);
        return;
    }
    if (entity && (EntityClasses::IsHero(entity) || EntityClasses::IsTaxer(entity) || EntityClasses::IsBuilding(entity)))
        window->GetEntityCardPanel().ShowEntity(entity);
}

void EntityListPanel_EntityMouseEnter::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                                                     const GUI::InputEvent*) {
    // The tag is kept beside the entity because a stored lord's row resolves to no entity and is
    // found by its tag text.
    const std::string tag = ItemTag(*this, component);
    xEntity::eEntity* entity = ItemEntity(tag);
    if (LordsTransferWindow* lords = OpenLordsTransfer()) {
        // A stored lord's row carries its mission tag: the lord is made to show its hint.
        if (entity)
            lords->Hint().ShowEntityHint(entity, false, false);
        else
            lords->ShowStoredLordHint(tag);
        return;
    }
    MainGameWindow* window = MainGameWindow::Existing();
    if (!window) return;
    // A null entity is passed on to both the spell control and the hint panel, so moving onto a
    // row without an entity replaces the former target instead of leaving it.
    if (SpellCastControl* spell = window->GetInteractionControls().GetSpellCastControl()) spell->HoverTarget(entity);
    window->GetHintPanel().ShowEntityHint(entity, false, false);
}

void EntityListPanel_EntityMouseExit::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    // Follows the same choice of window as the enter action: with the lords transfer window open,
    // neither the spell's target nor the main hint panel is touched.
    if (LordsTransferWindow* lords = OpenLordsTransfer()) {
        lords->Hint().HideRequest(true);
        return;
    }
    MainGameWindow* window = MainGameWindow::Existing();
    if (!window) return;
    if (SpellCastControl* spell = window->GetInteractionControls().GetSpellCastControl()) spell->ClearHoverTarget();
    window->GetHintPanel().HideRequest(true);
}

void RegisterEntityListActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    // Each action is created with new and handed over as a raw pointer; nothing here keeps or
    // deletes it.
    actions.RegisterAction(new EntityListPanel_Show);
    actions.RegisterAction(new EntityListPanel_ShowAllHero);
    actions.RegisterAction(new EntityListPanel_ShowInHouse);
    actions.RegisterAction(new EntityListPanel_ShowLocalGoods);
    actions.RegisterAction(new EntityListPanel_ShowParty);
    actions.RegisterAction(new EntityListPanel_PartyItemSelect);
    actions.RegisterAction(new EntityListPanel_EntityItemSelect);
    actions.RegisterAction(new EntityListPanel_EntityMouseEnter);
    actions.RegisterAction(new EntityListPanel_EntityMouseExit);
}

}  // namespace Game::Ui
