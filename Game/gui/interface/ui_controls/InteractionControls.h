#pragma once
// The five interaction controls of the main game window, by index: 0 flag, 1 spell cast,
// 2 building, 3 recruit, 4 party; at most one is active. The set makes the five controls; a slot
// may be given another control (tests) or left empty, and every operation passes empty slots over.
#include <array>
#include <memory>
#include <vector>

#include "Game/Utility/SelectionItem.h"
#include "Game/gui/interface/ui_controls/Control.h"

namespace Game::Ui {

class BuildingControl;
class FlagControl;
class PartyControl;
class RecruitControl;
class SpellCastControl;

class InteractionControls {
public:
    enum Index : int { UI_CONTROL_FLAG = 0, UI_CONTROL_SPELL_CAST = 1, UI_CONTROL_BUILD = 2, UI_CONTROL_RECRUIT = 3, UI_CONTROL_PARTY = 4 };
    static constexpr int COUNT = 5;

    // The flag, spell cast, building, recruit and party control, in that order.
    InteractionControls();
    ~InteractionControls();
    InteractionControls(const InteractionControls&) = delete;
    InteractionControls& operator=(const InteractionControls&) = delete;

    // Puts a control in its slot (the set owns it); the one there before goes.
    void SetControl(int index, std::unique_ptr<Control> control);
    Control* GetControl(int index) const;
    // The control of its slot, or null when the slot holds another.
    FlagControl* GetFlagControl() const;
    SpellCastControl* GetSpellCastControl() const;
    BuildingControl* GetBuildingControl() const;
    RecruitControl* GetRecruitControl() const;
    PartyControl* GetPartyControl() const;

    // Cancel on the flag, building, recruit, spell cast and party control.
    void CancelAll();
    // Deactivate (with the control pause) on the flag, building, spell cast, recruit and party
    // control.
    void DeactivateAll();
    // HandleInput on the flag, building, recruit, spell cast and party control.
    void HandleInputAll(int code, int x, int y);
    // The building control's periodic step: a confirmed placement is issued.
    void UpdateBuildingControl();
    bool IsControlActive(int index) const;
    void DeactivateControl(int index);
    // Neither this control nor any other is active.
    bool CanActivateControl(int index) const;
    bool IsAnyControlActive() const;
    // The flag control's PlaceOrderFlag, then the party control's OfferSelection.
    void OfferSelectionToControls(const EntitySelect::SelectionItem& selection);
    // Each active control, in index order, drops the candidates it cannot use.
    void FilterTargetsOfActive(std::vector<EntitySelect::SelectionItem>& candidates);

private:
    template <class Call>
    void InOrder(std::initializer_list<int> order, Call call) {
        for (int index : order)
            if (Control* control = GetControl(index)) call(*control);
    }

    std::array<std::unique_ptr<Control>, COUNT> m_controls;
};

}  // namespace Game::Ui
