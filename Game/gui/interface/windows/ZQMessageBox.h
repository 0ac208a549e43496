#pragma once
// The in-game message box, the window "GAME_MSG": shows one message of the game message queue
// with its title, text, a picture or a video, and up to three buttons. The buttons run the
// message's OK, Yes and No actions by name (an empty one closes the box: "CloseZQMsgBox");
// closing the box sends 7200053 with the message's id. The box never pauses the game.
//
// Keys: Enter and Y press "but_yes" in a yes/no box (no OK action, a Yes or a No action), Escape
// and N press "but_not"; in any other box all four press "but_ok". While the editor's game view
// is shown every input is taken and nothing happens.
#include <string>

#include "GUI/StdControls/Dialog.h"
#include "GUI/SystemLevel/Windows/LogicWindowRegistrator.h"
#include "GUI/SystemLevel/Windows/StandartDialogHotKeyProcessor.h"
#include "Game/gui/interface/windows/GameMessage.h"
#include "Game/gui/interface/windows/GamePauser.h"

namespace Game::Ui {

class ZQMessageBox : public GUI::Dialog<ZQMessageBox, GUI::StandartDialogHotKeyProcessor>,
                     public GUI::LogicWindowRegistrator<ZQMessageBox>,
                     public GamePauser {
public:
    static constexpr const char* kWindowName = "GAME_MSG";
    static constexpr const char* kClassName = "Game::Ui::ZQMessageBox";
    static constexpr const char* kCloseAction = "CloseZQMsgBox";
    static constexpr const char* kVideoControl = "PANEL_video";

    ZQMessageBox() : Dialog(kWindowName), GamePauser(kWindowName) {}

    // Registers the window "GAME_MSG" with the window registry.
    static void RegisterWindow() { Registrate(kWindowName); }
    // The box, when the interface has made it; null (without a report) otherwise.
    static ZQMessageBox* Existing();
    static ZQMessageBox* Instance() { return Get(); }
    // The box when it is the top window (CloseBox), else the advisor panel (Close).
    static void CloseCurrent();

    // Fills and opens the box for the message and hands its actions to the interface library.
    void ShowMessage(int id, const std::string& title, const std::string& text, const MessageImage& image,
                     const std::string& okAction, const std::string& yesAction, const std::string& noAction);
    // Stops the video, closes the window and the message's voice, sends 7200053 with the id.
    void CloseBox();

    // Stops a video and forgets the picture.
    void OnClose() override;
    int OnInput(const GUI::InputEvent& event) override;

    int GetMessageId() const { return m_messageId; }
    bool IsYesNo() const { return m_yesNo; }
    const std::string& GetImageName() const { return m_imageName; }
    int GetImageKind() const { return m_imageKind; }

    // The first successful opening since start-up has not happened yet (tests).
    static bool& FirstOpening();

private:
    int m_messageId = 0;
    bool m_yesNo = false;
    std::string m_imageName;
    int m_imageKind = MessageImage::PICTURE;
};

}  // namespace Game::Ui
