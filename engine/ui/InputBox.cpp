/*
 * Builds a modal question from a text line and two buttons, and turns OK into the code the asker
 * chose. Ask stores that code before showing the box; OnNotify sends it later.
 */
#include "engine/ui/InputBox.h"

#include <memory>

#include "engine/ui/Widgets.h"

namespace xUi {

namespace {
// Answer returns a reference, so its fallback must outlive the call.
const std::string NO_ANSWER;
}  // namespace

void eInputBox::Create() {
    eBox::Create();
    // The test keeps a repeated Create from adding a second line.
    if (!Line()) AddChild(std::make_unique<eInput>(ANSWER));
    AddButtons(BUTTON_OK | BUTTON_CANCEL);
}

eInput* eInputBox::Line() const { return dynamic_cast<eInput*>(GetDialog(ANSWER)); }

const std::string& eInputBox::Answer() const {
    const eInput* line = Line();
    return line ? line->GetText() : NO_ANSWER;
}

void eInputBox::Ask(std::string title, std::string text, int answerCode) {
    Title(std::move(title));
    if (eInput* line = Line()) {
        line->SetText(std::move(text));
        line->SelectAll();
    }
    m_answerCode = answerCode;
    Modal(true);
    Show(true);
}

void eInputBox::OnNotify(int code) {
    if (code == NOTIFY_OK) {
        // Closing comes first, so a parent that calls Ask again from its handler does not have the
        // reopened box closed behind it.
        EndModal(NOTIFY_OK);
        NotifyParent(m_answerCode);
    } else if (code == NOTIFY_CANCEL) {
        EndModal(NOTIFY_CANCEL);
    } else {
        eBox::OnNotify(code);
    }
}

eInputBox* InputBox(eDialog& parent, std::string title, std::string text, int answerCode) {
    auto* box = dynamic_cast<eInputBox*>(parent.GetDialog(eInputBox::NAME));
    if (!box) box = static_cast<eInputBox*>(parent.AddChild(std::make_unique<eInputBox>()));
    box->Ask(std::move(title), std::move(text), answerCode);
    return box;
}

}  // namespace xUi
