#pragma once
// The library's standard box, the logic window "SYSTEM_MSG": a message with one OK button or a
// question with Yes and No. The show functions fill its texts ("win_text", "win_title_text",
// "win_title_visible"), let a configuration choose the buttons and captions, open it modal on
// layer 1 and remember the names of the actions its buttons run: OK, Yes and No. Each show
// replaces all three; a plain message keeps only the OK action, a question the Yes and No
// actions. Null texts and names are empty. A skin without the window makes every show a no-op.
//
//   GUI::ShowSystemYesNo("#uiQuitQuestion", nullptr, "ActionQuit", nullptr);
#include <string>

#include "GUI/SystemLevel/Windows/ILogicDialogBox.h"

namespace GUI {

struct SystemMessageActions {
    std::string ok;
    std::string yes;
    std::string no;
};

// One button "but_ok" captioned "#uiStdOk".
class LogicMessageBox : public ILogicDialogBox {
public:
    void SetupButtons() override;
};

// "but_yes" and "but_not" captioned "#uiStdYes" and "#uiStdNo".
class LogicDialogBox : public ILogicDialogBox {
public:
    void SetupButtons() override;
};

void ShowSystemMessage(const char* text, const char* title, const char* okAction);
void ShowSystemYesNo(const char* text, const char* title, const char* yesAction, const char* noAction);
void ShowSystemDialog(const char* text, const char* title, ILogicDialogBox& setup, const char* okAction,
                      const char* yesAction, const char* noAction);
// With a localizer the title and text are localized first (a title is then always shown, empty
// when none was given); without one these are the plain forms.
void ShowLocalizedSystemMessage(const char* text, const char* title, const char* okAction);
void ShowLocalizedSystemMessageWithActions(const char* text, const char* title, const char* yesAction,
                                           const char* noAction);
// Empties the box's texts and captions and hides its buttons.
void ResetSystemMessage();

void SetSystemMessageActions(const char* okAction, const char* yesAction, const char* noAction);
const SystemMessageActions& GetSystemMessageActions();
// True while the Yes or the No action is named.
bool IsSystemMessageQuestion();
// Forgets the remembered actions (tests, shut-down).
void ResetSystemMessageActions();

}  // namespace GUI
