/*
 * Turns the main window's selection into the state of the party buttons and carries out their
 * presses. A check action takes a fresh PartyButtonState through ReadPartyButtonState, hands it to
 * the lambda it was registered with and writes the two resulting flags to the button. Command
 * actions keep no building of their own: they look up the selection or the party control when
 * pressed. RegisterPartyCommandActions ties both kinds to their names, so it must run before a
 * layout can use them.
 */
#include "Game/gui/interface/windows/frames/PartyCommandActions.h"

#include <functional>
#include <string>

#include "GUI/SystemLevel/Actions/Action.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/AI/Parts/PartsBuilder.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/gui/dynamic/RefreshDynamicControls.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/frames/PartyManagerPanel.h"
#include "Game/gui/interface/windows/frames/PartyPanel.h"
#include "Game/gui/interface/windows/frames/PartyUserActions.h"
#include "engine/core/Debug.h"
#include "engine/entity/Entity.h"
#include "engine/net/ApplyUserAction.h"

namespace Game::Ui {

namespace {

constexpr const char* kPartyCommandSource = "gui/interface/windows/frames/partyPanel_v2";

// The invention that offers parties, built once.
const std::string& PartiesInvention() {
    static const std::string name = "Parties";
    return name;
}

using PartyCheck = std::function<void(const PartyButtonState&, bool& active, bool& visible)>;

// One class serves all the check buttons; what differs between them is the name and the m_check
// rule passed in at registration. A rule sees nothing but the snapshot, so a new condition needs a
// new field filled in ReadPartyButtonState.
class CheckPartyButtonAction : public GUI::Action {
public:
    CheckPartyButtonAction(const char* name, PartyCheck check) : GUI::Action(true), m_check(std::move(check)) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) override {
        if (!component) return;
        bool active = false;
        bool visible = false;
        m_check(ReadPartyButtonState(), active, visible);
        component->SetPropertyValue("active", GUI::PropertyValue(active));
        component->SetPropertyValue("visible", GUI::PropertyValue(visible));
    }

private:
    PartyCheck m_check;
};

class GatherPartyAction : public GUI::Action {
public:
    GatherPartyAction() : GUI::Action(true) { m_name = "GatherPartyAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        // The building is looked up at the press, as the selection may have changed since the last
        // check. Null means no selection or another kingdom's entity, and then no command is
        // issued.
        xEntity::eEntity* building = PartyManagerPanel::OwnSelectedBuilding();
        if (!building) return;
        GatherPartyUserAction gather(building->Id());
        ApplyUserAction(gather);
    }
};

class AddPartyMemberAction : public GUI::Action {
public:
    AddPartyMemberAction() : GUI::Action(true) { m_name = "AddPartyMemberAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        MainGameWindow* window = MainGameWindow::Existing();
        if (!window) return;
        window->GetPartyControl().Activate();
        // Refreshing after Activate lets CheckAddPartyMemberAction see the control as active and
        // grey its button.
        RefreshDynamicControls(false, true);
    }
};

class RndAddPartyMemberAction : public GUI::Action {
public:
    RndAddPartyMemberAction() : GUI::Action(true) { m_name = "RndAddPartyMemberAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        if (MainGameWindow* window = MainGameWindow::Existing()) window->GetPartyControl().CancelIfActive();
    }
};

// The two buttons of an older layout: they report themselves and still end the gathering.
class ObsoleteFinishPartyAction : public GUI::Action {
public:
    ObsoleteFinishPartyAction(const char* name, bool approve) : GUI::Action(true), m_approve(approve) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        xDebug::Warning(0, kPartyCommandSource, __LINE__, format("obsolete GUI action '%1%' executed") % m_name);
        xEntity::eEntity* building = PartyManagerPanel::OwnSelectedBuilding();
        if (!building) return;
        ApprovePartyUserAction finish(building->Id(), m_approve);
        ApplyUserAction(finish);
        // The building's id is already inside the command, so reselecting here can't change which
        // gathering is ended. HideAndReselect reselects only if the party panel was visible.
        if (MainGameWindow* window = MainGameWindow::Existing()) window->GetPartyPanel().HideAndReselect(true);
        RefreshDynamicControls(false, true);
    }

private:
    bool m_approve;
};

}  // namespace

PartyButtonState ReadPartyButtonState() {
    PartyButtonState state;
    MainGameWindow* window = MainGameWindow::Existing();
    if (!window) return state;
    const SelectedEntityInfo& selection = window->GetSelection();
    xEntity::eEntity* entity = selection.GetEntity();
    // An entity without a PartsBuilder leaves builder null, and each flag that depends on it then
    // comes out false through the short-circuit below.
    const AI::PartsBuilder* builder = entity ? FindExtender<AI::PartsBuilder>(entity) : nullptr;
    state.ownBuilding = selection.IsSelectedBuildingReady(true, false);
    state.canGather = builder && builder->CanActivateCasting();
    state.gathering = builder && builder->IsCasting();
    state.freeSlot = builder && builder->CanAddMember();
    // The leader counts as one, so a leader alone (1 > 1) is not enough, while a leader and one
    // member (2 > 1) are.
    state.enoughMembers = builder && builder->Data().CountOccupied() > 1;
    state.partiesInvented = selection.IsInvented(PartiesInvention());
    state.partyControlActive = window->GetInteractionControls().IsControlActive(InteractionControls::UI_CONTROL_PARTY);
    return state;
}

void RegisterPartyCommandActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new CheckPartyButtonAction("CheckGatherPartyAction", [](const PartyButtonState& s, bool& a, bool& v) {
        // With the invention made but another kingdom's building selected, the button stays
        // visible and is greyed; without the invention it is hidden.
        a = s.ownBuilding && s.canGather && s.partiesInvented;
        v = s.partiesInvented;
    }));
    actions.RegisterAction(new CheckPartyButtonAction("CheckDisbandPartyAction", [](const PartyButtonState& s, bool& a, bool& v) {
        a = v = s.ownBuilding && s.gathering;
    }));
    actions.RegisterAction(new CheckPartyButtonAction("CheckApprovePartyAction", [](const PartyButtonState& s, bool& a, bool& v) {
        // Visibility follows the gathering alone, so with one member the button is shown greyed
        // until a second joins.
        a = s.ownBuilding && s.enoughMembers;
        v = s.gathering;
    }));
    actions.RegisterAction(new CheckPartyButtonAction("CheckAddPartyMemberAction", [](const PartyButtonState& s, bool& a, bool& v) {
        // Visibility is worked out first because the active flag builds on it: a running party
        // control greys the button but doesn't hide it.
        v = s.ownBuilding && s.freeSlot;
        a = v && !s.partyControlActive;
    }));
    actions.RegisterAction(new CheckPartyButtonAction("CheckRndAddPartyMemberAction", [](const PartyButtonState& s, bool& a, bool& v) {
        // The party control is left out of this rule on purpose of use: the press cancels an
        // active control, so the button has to stay active while one runs.
        a = v = s.ownBuilding && s.freeSlot;
    }));
    actions.RegisterAction(new GatherPartyAction);
    actions.RegisterAction(new AddPartyMemberAction);
    actions.RegisterAction(new RndAddPartyMemberAction);
    // The flag goes unchanged into ApprovePartyUserAction: false calls the gathering off, true
    // forms the party.
    actions.RegisterAction(new ObsoleteFinishPartyAction("DisbandPartyAction", false));
    actions.RegisterAction(new ObsoleteFinishPartyAction("ApprovePartyAction", true));
}

}  // namespace Game::Ui
