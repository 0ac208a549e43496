/*
 * Fills and opens the one shared message box and remembers which actions its buttons run. The show
 * functions all go through Show, which looks the box up, sends its texts and button setup as one
 * batch of property changes and opens it; only when that succeeds are the three action names
 * replaced. The names live in one static record, which the dialog's hot keys consult through
 * IsSystemMessageQuestion to choose the buttons.
 */
#include "GUI/SystemLevel/Windows/SystemMessage.h"

#include "GUI/SystemLevel/Interfaces/LocalizerInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/Messages/MessageSending.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "GUI/SystemLevel/Windows/LogicWindowManager.h"
#include "GUI/SystemLevel/Windows/StackWindow.h"

namespace GUI {
namespace {

constexpr const char* kBoxName = "SYSTEM_MSG";

SystemMessageActions& Actions() {
    static SystemMessageActions actions;
    return actions;
}

// A std::string must not be built from a null pointer, hence the test.
std::string Text(const char* text) { return text ? std::string(text) : std::string(); }

// The registry's box; looked up at each show, so that a registry made again (a new start-up) is
// never answered with a window of the old one.
LogicWindow* FindBox() { return LogicWindowManager::IsInitialize() ? LogicWindowManager::Find(kBoxName) : nullptr; }

// Opens the box; false when the skin has no window for it.
bool Show(const char* text, const char* title, ILogicDialogBox& setup) {
    LogicWindow* box = FindBox();
    if (!box || !box->IsVisualWindow()) return false;
    // The changes up to EndChangeProperties belong to this window, which is why SetupButtons can
    // set properties without naming the box.
    BeginChangePropertiesForWindow(box->GetName());
    ChangeProperty("win_text", Text(text));
    ChangeProperty("win_title_text", Text(title));
    ChangeProperty("win_title_visible", title != nullptr);
    setup.SetupButtons();
    EndChangeProperties();
    box->Open(1, StackWindow::WF_MODAL);
    return true;
}

std::string Localized(const char* text, LocalizerInterface& localizer) {
    // Localize works on the string it is given, hence the copy of the caller's text.
    std::string localized = Text(text);
    localizer.Localize(localized);
    return localized;
}

}  // namespace

// All three visibilities are set each time, because the box is shared and may still show the
// buttons of the message before.
void LogicMessageBox::SetupButtons() {
    ChangeProperty("but_ok_visible", true);
    ChangeProperty("but_yes_visible", false);
    ChangeProperty("but_not_visible", false);
    ChangeProperty("but_ok", "text", "#uiStdOk");
}

void LogicDialogBox::SetupButtons() {
    ChangeProperty("but_ok_visible", false);
    ChangeProperty("but_yes_visible", true);
    ChangeProperty("but_not_visible", true);
    ChangeProperty("but_not", "text", "#uiStdNo");
    ChangeProperty("but_yes", "text", "#uiStdYes");
}

void ShowSystemMessage(const char* text, const char* title, const char* okAction) {
    LogicMessageBox setup;
    if (Show(text, title, setup)) SetSystemMessageActions(okAction, nullptr, nullptr);
}

void ShowSystemYesNo(const char* text, const char* title, const char* yesAction, const char* noAction) {
    LogicDialogBox setup;
    if (Show(text, title, setup)) SetSystemMessageActions(nullptr, yesAction, noAction);
}

void ShowSystemDialog(const char* text, const char* title, ILogicDialogBox& setup, const char* okAction,
                      const char* yesAction, const char* noAction) {
    if (Show(text, title, setup)) SetSystemMessageActions(okAction, yesAction, noAction);
}

void ShowLocalizedSystemMessage(const char* text, const char* title, const char* okAction) {
    LocalizerInterface* localizer = System::GetLocalizer();
    if (!localizer) return ShowSystemMessage(text, title, okAction);
    const std::string localizedTitle = Localized(title, *localizer);
    const std::string localizedText = Localized(text, *localizer);
    // The strings are locals, so these pointers are valid for the length of the call only; Show
    // makes its own copies of the texts.
    ShowSystemMessage(localizedText.c_str(), localizedTitle.c_str(), okAction);
}

void ShowLocalizedSystemMessageWithActions(const char* text, const char* title, const char* yesAction,
                                           const char* noAction) {
    LocalizerInterface* localizer = System::GetLocalizer();
    if (!localizer) return ShowSystemYesNo(text, title, yesAction, noAction);
    const std::string localizedTitle = Localized(title, *localizer);
    const std::string localizedText = Localized(text, *localizer);
    ShowSystemYesNo(localizedText.c_str(), localizedTitle.c_str(), yesAction, noAction);
}

// Leaves win_title_visible and the remembered actions as they are; the actions are cleared by
// ResetSystemMessageActions.
void ResetSystemMessage() {
    BeginChangePropertiesForWindow(kBoxName);
    ChangeProperty("win_text", "");
    ChangeProperty("win_title_text", "");
    ChangeProperty("but_not", "text", "");
    ChangeProperty("but_yes", "text", "");
    ChangeProperty("but_ok", "text", "");
    ChangeProperty("but_ok_visible", false);
    ChangeProperty("but_yes_visible", false);
    ChangeProperty("but_not_visible", false);
    EndChangeProperties();
}

void SetSystemMessageActions(const char* okAction, const char* yesAction, const char* noAction) {
    // The new record is built in full before the assignment, so the arguments may point into the
    // current names. A null argument empties its name, so a plain message after a question also
    // ends the question state.
    Actions() = SystemMessageActions{Text(okAction), Text(yesAction), Text(noAction)};
}

const SystemMessageActions& GetSystemMessageActions() { return Actions(); }

bool IsSystemMessageQuestion() { return !Actions().yes.empty() || !Actions().no.empty(); }

void ResetSystemMessageActions() { Actions() = SystemMessageActions{}; }

}  // namespace GUI
