#pragma once
// The window "BRIEFING": a mission's briefing. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class BriefingWindow : public BaseWindow<BriefingWindow> {
public:
    static constexpr const char* kWindowName = "BRIEFING";
    static constexpr const char* kClassName = "Game::Ui::BriefingWindow";

    BriefingWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
