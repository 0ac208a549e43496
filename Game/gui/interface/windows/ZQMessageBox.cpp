/*
 * Shows queued messages and takes the box down again. ShowMessage keeps the message's id, picture
 * and yes/no state in the members, writes the window's properties, opens it and then starts a
 * video if there is one. OnInput later reads the yes/no state to choose the button a key presses.
 * Closing goes through CloseBox, which reports the id, while OnClose resets the picture members.
 */
#include "Game/gui/interface/windows/ZQMessageBox.h"

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/Input/HotKey.h"
#include "GUI/SystemLevel/Windows/LogicWindowManager.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "Game/Sound/MusicEntryPoints.h"
#include "Game/gui/GameGUIFrame.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/AdvisorPanel.h"
#include "Game/gui/interface/windows/StdMessagesQueue.h"
#include "Game/gui/video/Video.h"
#include "StdLibrary/Std/FileUtils.h"
#include "StdLibrary/Std/StringCase.h"
#include "engine/core/Event.h"
#include "engine/io/Repository.h"
#include "engine/scene/SceneEvents.h"

namespace Game::Ui {

namespace {

constexpr int MESSAGE_BOX_VOICE_STOP = 8;

GUI::HotKey MessageBoxKey(uint32_t code) { return GUI::HotKey(GUI::InputEvent{code, 0, 0, 0, 0, GUI::InputEvent::KEYBOARD}); }

// The box's four keys, in the order they are tried; built once for the process.
struct MessageBoxKeys {
    GUI::HotKey enter = MessageBoxKey(28);
    GUI::HotKey y = MessageBoxKey(21);
    GUI::HotKey escape = MessageBoxKey(1);
    GUI::HotKey n = MessageBoxKey(49);
};

MessageBoxKeys& BoxKeys() {
    static MessageBoxKeys keys;
    return keys;
}

// For a non-empty action the pointer leads into the caller's string, so that string must outlive
// its use. ShowMessage passes its own reference parameters, which last for the whole call.
const char* ActionOrCloseBox(const std::string& action) { return action.empty() ? ZQMessageBox::kCloseAction : action.c_str(); }

}  // namespace

bool& ZQMessageBox::FirstOpening() {
    static bool first = true;
    return first;
}

// The manager is tested first, so a call made before the interface exists answers null instead of
// searching. The cast also gives null when the window found under the name is of another class.
ZQMessageBox* ZQMessageBox::Existing() {
    if (!GUI::LogicWindowManager::IsInitialize()) return nullptr;
    return dynamic_cast<ZQMessageBox*>(GUI::LogicWindowManager::Find(kWindowName));
}

void ZQMessageBox::CloseCurrent() {
    if (ZQMessageBox* box = Existing(); box && box->IsTopWindow()) {
        box->CloseBox();
        return;
    }
    StdMessagesQueue::Instance().GetAdvisorPanel().Close();
}

void ZQMessageBox::ShowMessage(int id, const std::string& title, const std::string& text, const MessageImage& image,
                               const std::string& okAction, const std::string& yesAction, const std::string& noAction) {
    m_imageName = image.name;
    m_imageKind = image.kind;
    // The test is made on the name with its extension changed to ogg, while the player later gets
    // the name as the message gave it.
    if (m_imageKind == MessageImage::VIDEO && !xIo::xRepository::Exist(FileUtils::ChangeFileExt(m_imageName, "ogg"))) {
        // No video to play: the box shows neither picture nor video.
        m_imageKind = MessageImage::PICTURE;
        m_imageName.clear();
    }
    m_messageId = id;
    // An OK action wins over the others: with OK and Yes both set this is false, and all four keys
    // press "but_ok". With no action at all it is false too, and the OK button is shown to close
    // the box.
    m_yesNo = okAction.empty() && (!yesAction.empty() || !noAction.empty());
    std::string picture;
    if (m_imageKind == MessageImage::PICTURE) {
        // For a video the string stays empty, so "win_image" is written empty and no picture of an
        // earlier message remains.
        picture = m_imageName;
        StdLib::ToUpper(picture);
    }
    const bool noActions = okAction.empty() && yesAction.empty() && noAction.empty();
    {
        GUI::AutoChangeProperty batch(static_cast<const GUI::LogicWindow*>(this));
        batch.SetString("win_title_text", title)
            .SetString("win_text", text)
            .SetString("win_image", picture)
            .SetBool("but_yes_visible", !yesAction.empty())
            .SetBool("but_ok_visible", !okAction.empty() || noActions)
            .SetBool("but_not_visible", !noAction.empty())
            .SetBool("win_title_visible", !title.empty());
    }
    // When the window does not open, no video is started and the first-opening flag stays set for
    // the next try.
    if (Open(1, 1)) {
        if (m_imageKind == MessageImage::VIDEO) {
            if (FirstOpening()) UpdateGUI(0.0f);
            GUI::BaseComponent* root = GetRootComponent();
            GUI::BaseComponent* control = root ? root->FindChild(kVideoControl, true) : nullptr;
            Video::PlayInControl(m_imageName, control ? control->AsVisual() : nullptr, true);
        }
        FirstOpening() = false;
    }
    GUI::SetSystemMessageActions(ActionOrCloseBox(okAction), ActionOrCloseBox(yesAction), ActionOrCloseBox(noAction));
}

// The video is stopped while m_imageKind still names it, because OnClose resets the kind.
// m_messageId is not touched by OnClose, so the event sent last still carries the right id.
void ZQMessageBox::CloseBox() {
    if (m_imageKind == MessageImage::VIDEO) Video::StopCurrent();
    Close();
    Sound::PlayForState(MESSAGE_BOX_VOICE_STOP);
    eEvent(StdMessagesQueue::EV_MESSAGE_CLOSED, new xScene::eIntEventData(m_messageId)).Send();
}

void ZQMessageBox::OnClose() {
    if (m_imageKind == MessageImage::VIDEO) Video::StopCurrent();
    m_imageKind = MessageImage::PICTURE;
    m_imageName.clear();
}

int ZQMessageBox::OnInput(const GUI::InputEvent& event) {
    if (guiMainPage::IsGameViewShown()) return 2;
    if (!event.IsKey()) return 0;
    // The box's own keys come first: with the stored button actions (an empty one stands for
    // "CloseZQMsgBox") the standard dialog keys take every box for a question and would press
    // the hidden Yes and No buttons of a box with an OK action, skipping that action.
    MessageBoxKeys& keys = BoxKeys();
    const char* accept = m_yesNo ? "but_yes" : "but_ok";
    const char* cancel = m_yesNo ? "but_not" : "but_ok";
    // The pairs hold pointers, so the stored keys are used and not copies. A key that matches but
    // whose button answers 0 does not end the search: the remaining keys and then the standard
    // processor get the event.
    for (auto [key, button] : {std::pair{&keys.enter, accept}, std::pair{&keys.y, accept},
                               std::pair{&keys.escape, cancel}, std::pair{&keys.n, cancel}}) {
        if (!key->Matches(event)) continue;
        if (const int result = key->ProcessChild(this, button, event)) return result;
    }
    return GetHotKeyProcessor().ProcessHotKey(event);
}

}  // namespace Game::Ui
