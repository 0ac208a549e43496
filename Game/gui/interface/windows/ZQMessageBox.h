#pragma once
// The in-game message box, the window "GAME_MSG": a dialog with the standard dialog keys, which
// shows the current message of the game message queue (StdMessagesQueue).
#include "GUI/StdControls/Dialog.h"
#include "GUI/SystemLevel/Windows/LogicWindowRegistrator.h"
#include "GUI/SystemLevel/Windows/StandartDialogHotKeyProcessor.h"

namespace Game::Ui {

class ZQMessageBox : public GUI::Dialog<ZQMessageBox, GUI::StandartDialogHotKeyProcessor>,
                     public GUI::LogicWindowRegistrator<ZQMessageBox> {
public:
    static constexpr const char* kWindowName = "GAME_MSG";
    static constexpr const char* kClassName = "Game::Ui::ZQMessageBox";

    ZQMessageBox() : Dialog(kWindowName) {}

    // Registers the window "GAME_MSG" with the window registry.
    static void RegisterWindow() { Registrate(kWindowName); }
    // The box, when the interface has made it; null (without a report) otherwise.
    static ZQMessageBox* Existing();
    // Hides the box.
    static void CloseCurrent();
};

}  // namespace Game::Ui
