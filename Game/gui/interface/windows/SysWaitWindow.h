#pragma once
// The window "SYSTEM_WAIT": a small message with a cancel button that the game states show while
// a network operation runs (a local session being made). Its cancel action (SysWaitCancelAction)
// closes it and calls the cancel callback given to Show, when there is one.
#include <string>

#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class SysWaitWindow : public BaseWindow<SysWaitWindow> {
public:
    static constexpr const char* kWindowName = "SYSTEM_WAIT";
    static constexpr const char* kClassName = "Game::Ui::SysWaitWindow";
    static constexpr const char* kWaitTitle = "#uiWait_title";
    using CancelCallback = void (*)();

    SysWaitWindow() : BaseWindow(kWindowName) {}

    // At layer 2, not blocking.
    virtual bool Open();

    // Opens the window with the text and the title localized ("#" keys replaced; a key without a
    // text stays as it is) and the callback the cancel runs. False, with nothing changed, when it does not open.
    static bool Show(const std::string& text, const std::string& titleKey, CancelCallback onCancel);
    // Show with the title "#uiWait_title".
    static bool ShowWait(const std::string& textKey, CancelCallback onCancel);
    // Closes the window, then runs the callback (none: only closes).
    static void Cancel();

    static void RegisterActions();

private:
    static CancelCallback& Callback();
};

}  // namespace Game::Ui
