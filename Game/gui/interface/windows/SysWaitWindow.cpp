/*
 * Puts up a wait notice and remembers one function to call on cancel. Show opens the window, fills
 * its texts and stores the callback; the registered action leads to Cancel, which closes the
 * window and runs that callback.
 */
#include "Game/gui/interface/windows/SysWaitWindow.h"

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "Game/Utility/Localize.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"

namespace Game::Ui {

namespace {

class SysWaitCancelAction : public GUI::Action {
public:
    SysWaitCancelAction() : Action(true) { m_name = "SysWaitCancelAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        SysWaitWindow::Cancel();
    }
};

}  // namespace

SysWaitWindow::CancelCallback& SysWaitWindow::Callback() {
    // One slot for the whole process: each successful Show replaces it, with null when no callback
    // is wanted.
    static CancelCallback callback = nullptr;
    return callback;
}

bool SysWaitWindow::Open() { return BasicWindow::Open(2, 0); }

bool SysWaitWindow::Show(const std::string& text, const std::string& titleKey, CancelCallback onCancel) {
    SysWaitWindow* window = Existing();
    // On failure the texts and the earlier callback stay as they were.
    if (!window || !window->Open()) return false;
    string title;
    Localize(titleKey, title);
    GUI::AutoChangeProperty(window).SetString("hint_text", "").SetString("win_title_text", title).SetLocalized("win_text", text.c_str());
    Callback() = onCancel;
    return true;
}

bool SysWaitWindow::ShowWait(const std::string& textKey, CancelCallback onCancel) { return Show(textKey, kWaitTitle, onCancel); }

void SysWaitWindow::Cancel() {
    // Closed before the callback runs, so a callback that shows a new wait does not have it closed
    // again.
    if (SysWaitWindow* window = Existing()) window->Close();
    if (CancelCallback callback = Callback()) callback();
}

void SysWaitWindow::RegisterActions() { GUI::ActionsManager::Instance().RegisterAction(new SysWaitCancelAction); }

}  // namespace Game::Ui
