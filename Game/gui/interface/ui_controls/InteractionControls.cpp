/*
 * Owns the interaction controls in fixed slots and passes calls from outside on to them. Input,
 * cancelling and deactivating go to every filled slot in a set order, while target filtering
 * reaches only active controls. The set stores no active state of its own but asks each control,
 * and it does not itself stop a second one from starting, so callers have to ask
 * CanActivateControl first.
 */
#include "Game/gui/interface/ui_controls/InteractionControls.h"

#include "Game/gui/interface/ui_controls/BuildingControl.h"
#include "Game/gui/interface/ui_controls/FlagControl.h"
#include "Game/gui/interface/ui_controls/PartyControl.h"
#include "Game/gui/interface/ui_controls/RecruitControl.h"
#include "Game/gui/interface/ui_controls/SpellCastControl.h"

namespace Game::Ui {

InteractionControls::InteractionControls() {
    SetControl(UI_CONTROL_FLAG, std::make_unique<FlagControl>());
    SetControl(UI_CONTROL_SPELL_CAST, std::make_unique<SpellCastControl>());
    SetControl(UI_CONTROL_BUILD, std::make_unique<BuildingControl>());
    SetControl(UI_CONTROL_RECRUIT, std::make_unique<RecruitControl>());
    SetControl(UI_CONTROL_PARTY, std::make_unique<PartyControl>());
}

InteractionControls::~InteractionControls() = default;

// The cast gives null both for an empty slot and for one that holds a control of another type, so
// callers must test the result.
FlagControl* InteractionControls::GetFlagControl() const { return dynamic_cast<FlagControl*>(GetControl(UI_CONTROL_FLAG)); }
SpellCastControl* InteractionControls::GetSpellCastControl() const {
    return dynamic_cast<SpellCastControl*>(GetControl(UI_CONTROL_SPELL_CAST));
}
BuildingControl* InteractionControls::GetBuildingControl() const {
    return dynamic_cast<BuildingControl*>(GetControl(UI_CONTROL_BUILD));
}
RecruitControl* InteractionControls::GetRecruitControl() const {
    return dynamic_cast<RecruitControl*>(GetControl(UI_CONTROL_RECRUIT));
}
PartyControl* InteractionControls::GetPartyControl() const { return dynamic_cast<PartyControl*>(GetControl(UI_CONTROL_PARTY)); }

void InteractionControls::UpdateBuildingControl() {
    if (BuildingControl* building = GetBuildingControl()) building->Update();
}

void InteractionControls::OfferSelectionToControls(const EntitySelect::SelectionItem& selection) {
    // The flag control ignores the selection unless it is active. The party control is offered it
    // in either case, even when the flag control has just used it.
    if (FlagControl* flag = GetFlagControl()) flag->PlaceOrderFlag(selection);
    if (PartyControl* party = GetPartyControl()) party->OfferSelection(selection);
}

void InteractionControls::FilterTargetsOfActive(std::vector<EntitySelect::SelectionItem>& candidates) {
    for (const auto& control : m_controls)
        if (control && control->IsActive()) control->FilterTargets(candidates);
}

// An index out of range is ignored, and the control passed in is then destroyed with the
// parameter. A null control empties the slot.
void InteractionControls::SetControl(int index, std::unique_ptr<Control> control) {
    if (index >= 0 && index < COUNT) m_controls[static_cast<size_t>(index)] = std::move(control);
}

Control* InteractionControls::GetControl(int index) const {
    return index >= 0 && index < COUNT ? m_controls[static_cast<size_t>(index)].get() : nullptr;
}

// Recruit comes before spell cast here, the reverse of DeactivateAll. Cancel is virtual and by
// default ends the control with the pause, but a control may do more in its own version.
void InteractionControls::CancelAll() {
    InOrder({UI_CONTROL_FLAG, UI_CONTROL_BUILD, UI_CONTROL_RECRUIT, UI_CONTROL_SPELL_CAST, UI_CONTROL_PARTY},
            [](Control& control) { control.Cancel(); });
}

void InteractionControls::DeactivateAll() {
    InOrder({UI_CONTROL_FLAG, UI_CONTROL_BUILD, UI_CONTROL_SPELL_CAST, UI_CONTROL_RECRUIT, UI_CONTROL_PARTY},
            [](Control& control) { control.Deactivate(true); });
}

// Inactive controls get the input as well, and one that handles it does not stop the rest, so each
// control must cope with input while idle.
void InteractionControls::HandleInputAll(int code, int x, int y) {
    InOrder({UI_CONTROL_FLAG, UI_CONTROL_BUILD, UI_CONTROL_RECRUIT, UI_CONTROL_SPELL_CAST, UI_CONTROL_PARTY},
            [&](Control& control) { control.HandleInput(code, x, y); });
}

bool InteractionControls::IsControlActive(int index) const {
    const Control* control = GetControl(index);
    return control && control->IsActive();
}

void InteractionControls::DeactivateControl(int index) {
    if (Control* control = GetControl(index)) control->Deactivate(true);
}

// The second test already covers any valid index. An empty slot or an index out of range also
// gives true when nothing is active, and the cool-down after a cancel is not considered here.
bool InteractionControls::CanActivateControl(int index) const { return !IsControlActive(index) && !IsAnyControlActive(); }

bool InteractionControls::IsAnyControlActive() const {
    for (const auto& control : m_controls)
        if (control && control->IsActive()) return true;
    return false;
}

}  // namespace Game::Ui
