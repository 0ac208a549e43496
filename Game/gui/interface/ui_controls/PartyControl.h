#pragma once
// The party control (interaction control 4): holds the mouse while the player picks heroes for a
// party a building gathers. So far it ends on a right click and takes no picks.
#include "Game/EntitySelect/SelectionItem.h"
#include "Game/gui/interface/ui_controls/Control.h"

namespace Game::Ui {

class PartyControl : public Control {
public:
    void HandleInput(int code, int, int) override {
        if (IsRightButton(code)) Deactivate(true);
    }
    // A selection the main window hands over while the control is active.
    void OfferSelection(const EntitySelect::SelectionItem& selection) { (void)selection; }
};

}  // namespace Game::Ui
