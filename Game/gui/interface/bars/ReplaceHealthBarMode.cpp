/*
 * Pressing saves the bars' current mode and shows all bars; releasing restores the saved mode.
 * Without scene bars both only return their result.
 */
#include "Game/gui/interface/bars/ReplaceHealthBarMode.h"

#include "Game/gui/interface/bars/SceneBars.h"

namespace Game::Ui {

int ReplaceHealthBarMode::OnPress(const GUI::InputEvent&) {
    if (SceneBars* bars = SceneBars::Get()) {
        m_mode = bars->GetMode();
        bars->SetMode(HBVM_ALL);
    }
    return 2;
}

int ReplaceHealthBarMode::OnRelease(const GUI::InputEvent&) {
    if (SceneBars* bars = SceneBars::Get()) bars->SetMode(m_mode);
    return 2;
}

}  // namespace Game::Ui
