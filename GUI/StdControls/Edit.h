#pragma once
// The interface library's single-line text input, class "Edit". The text lives in the property
// "text", so windows read and write it like any other; the control adds the caret, keyboard
// editing, horizontal scrolling of a text wider than the control, select-all on gaining the
// focus, a password mode that shows every character as "*", a maximum length, and the message
// MT_EDIT_ENTER on the update after Enter.
//
// It takes keys only while it holds the focus of its window. The text line sits on the bottom
// edge of the component; measuring and drawing use the font "font" with "kerning" pixels after
// every character.
#include <string>
#include <vector>

#include "GUI/GUIUtils/Rect.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/Input/HotKey.h"

namespace GUI {

class Font;

class Edit : public VisualComponent {
public:
    struct EditPropertyIds {
        int text, font, fontColor, selectionColor, kerning, maxTextLength, passwordMode;
    };
    static const EditPropertyIds& EditIds();

    Edit();
    // Gives up the focus of its window first.
    ~Edit() override;

    void FillProperties() override;
    void FillEvents() override;
    void FillMessageHandlers() override;
    // Delivers MT_EDIT_ENTER after an Enter, then the visual component's update.
    bool Update(float seconds) override;
    // Follows "text" (cut to "max_text_length") and the rectangle, then the colour.
    bool ApplyChanges() override;
    // In password mode the text stays out of property and message dumps.
    bool IsPropertyMasked(int id) const override;
    void OnSetFocus() override;
    void OnLostFocus() override;
    bool Draw(float seconds) override;

    int OnKeyDown(const InputEvent& event) override;
    int OnKeyUp(const InputEvent& event) override;
    // Places the caret before the character under the pointer.
    int OnMouseClick(const InputEvent& event) override;
    // Selects the whole text.
    int OnMouseDoubleClick(const InputEvent& event) override;

    // Keys that match one of these (with their flags) are left to the window.
    std::vector<HotKey> ignoredHotKeys;

    const std::string& GetVisibleText() const { return m_visibleText; }
    int GetFirstVisibleChar() const { return m_firstVisibleChar; }
    int GetCaretPosition() const { return m_inputCursorPosition; }
    int GetCaretX() const { return m_caretX; }
    bool IsAllSelected() const { return m_allSelected; }
    bool IsCaretVisible() const { return m_caretVisible; }

private:
    bool HandleEditEnter(const InterfaceMessage& message);
    Font* GetEditFont();
    // The width of `count` characters of `text` from `first`, with the kerning and the mask.
    int Width(Font& font, const std::string& text, std::size_t first, std::size_t count);
    int Width(Font& font, const std::string& text) { return Width(font, text, 0, text.size()); }
    int MaxLength() const;
    bool IsIgnored(const InputEvent& event) const;
    void SetTextProperty(const std::string& text);
    void ClearText();

    void SyncText();
    bool FitsWhole(Font& font);
    void UpdateVisibleText(Font& font);
    void ScrollToEnd(Font& font);
    void ScrollRightToCaret(Font& font);
    void UpdateCaretX(Font& font);
    void UpdateTextColour();
    void InsertText(Font& font, int scanCode);
    void ApplyKey(Font& font, int scanCode, char character);

    std::string m_text;
    std::string m_visibleText;
    int m_firstVisibleChar = 0;
    int m_inputCursorPosition = 0;
    int m_caretX = 0;
    Rect m_lastRect;
    uint32_t m_textColour = 0xFFFFFFFFu;
    bool m_caretVisible = false;
    float m_blinkTime = 0.0f;
    bool m_allSelected = false;
    bool m_restartBlink = false;
    bool m_enterPressed = false;
};

}  // namespace GUI
