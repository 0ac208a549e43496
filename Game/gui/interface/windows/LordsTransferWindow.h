#pragma once
// The window "LORD_TRANSFER": the hand-over of heroes between campaign missions. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class LordsTransferWindow : public BaseWindow<LordsTransferWindow> {
public:
    static constexpr const char* kWindowName = "LORD_TRANSFER";
    static constexpr const char* kClassName = "Game::Ui::LordsTransferWindow";

    LordsTransferWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
