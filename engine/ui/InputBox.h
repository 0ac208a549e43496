#pragma once
// A question box of the editors (headless): a title, a line of text the user types into (the child
// "answer", an eInput holding the text the asker offers) and the buttons OK and Cancel. It opens
// modal. OK (260, also the enter key in the line) closes it and tells the parent the answer code
// the asker chose, the box as sender, so the asker reads Answer(); Cancel (261) closes it and tells
// nobody.
//
//     xUi::InputBox(*this, "Scale times of whole path", "1", 268);   // later OnNotify(268)
#include <string>

#include "engine/ui/Box.h"

namespace xUi {

class eInput;

class eInputBox : public eBox {
public:
    static constexpr const char* NAME = "input box";
    static constexpr const char* ANSWER = "answer";

    eInputBox() : eBox(NAME) {}

    void Create() override;
    void OnNotify(int code) override;

    // Asks anew: the title, the offered text, the code of the answer; shown and modal.
    void Ask(std::string title, std::string text, int answerCode);
    // The line's text.
    const std::string& Answer() const;
    eInput* Line() const;
    int AnswerCode() const { return m_answerCode; }

private:
    int m_answerCode = 0;
};

// Opens the parent's input box (made on first use, then asked anew) and answers it.
eInputBox* InputBox(eDialog& parent, std::string title, std::string text, int answerCode);

}  // namespace xUi
