#pragma once
// The hold key of the health bars: while an Alt key is held the scene's bars show in mode 0 (over
// every unit); on release (or when another key takes over) the mode in force before comes back.
//
//     static ReplaceHealthBarMode alt(GUI::HotKey(GUI::InputEvent{56, 0, GUI::InputEvent::ALT, 0, 0, 1}));
//     if (int result = alt.Process(event)) return result;
#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/SaveLoad/OptionValues.h"

namespace Game::Ui {

class ReplaceHealthBarMode : public ButtonHoldMode {
public:
    explicit ReplaceHealthBarMode(const GUI::HotKey& hotKey) : ButtonHoldMode(hotKey, &m_held) {}

    int OnPress(const GUI::InputEvent& event) override;
    int OnRelease(const GUI::InputEvent& event) override;

    bool IsHeld() const { return m_held; }

private:
    bool m_held = false;
    HealthBarsViewMode m_mode = HBVM_ALL;
};

}  // namespace Game::Ui
