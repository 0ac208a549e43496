#pragma once
// The spell cast control (interaction control 1): aims a chosen spell at the map. So far only its
// place among the controls: it takes the selection control's hovered target into account when it
// starts and ends, and no input of its own.
#include "Game/gui/interface/ui_controls/Control.h"

namespace Game::Ui {

class SpellCastControl : public Control {
public:
    SpellCastControl() : Control(true) {}
    void HandleInput(int, int, int) override {}
};

}  // namespace Game::Ui
