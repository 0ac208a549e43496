#pragma once
// The window "LORD_TRANSFER": the hand-over of heroes between campaign missions. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class LordsTransferWindow : public BaseWindow<LordsTransferWindow> {
public:
    static constexpr const char* kWindowName = "LORD_TRANSFER";
    static constexpr const char* kClassName = "Game::Ui::LordsTransferWindow";
    // The list of the window's dead lords.
    static constexpr const char* kGraveyardList = "greveyard_LIST";

    LordsTransferWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
