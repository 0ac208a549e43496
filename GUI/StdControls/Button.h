#pragma once
// The interface library's push button, class "Button", which may work as a check box
// ("checkbox_mode"). It shows one of four looks by swapping textures (normal "texture",
// "disabled_texture", "highlight_texture", "down_texture"), draws an icon under the look, a check
// mark while checked and a focus frame while it holds the focus, and plays "mouse_enter_sound"
// and "mouse_down_sound". What a click does is the window description's business: its actions
// are bound to the click events.
//
// Windows read the checked state directly (LogicWindow::IsChildChecked) and set it with
// MT_BUTTON_SET_CHECKED and the bool parameter "checked".
//
// Names that other descriptions give to the hooks: OnFocusGained and OnFocusLost are OnSetFocus
// and OnLostFocus here, OnWindowHidden is OnWindowClosed.
#include <array>
#include <string>

#include "GUI/SystemLevel/BaseComponents/Panel.h"

namespace GUI {

class GUITexture;

class Button : public Panel {
public:
    enum State { STATE_NORMAL = 0, STATE_DISABLED = 1, STATE_HIGHLIGHT = 2, STATE_DOWN = 3 };

    Button();
    // A button that goes while pressed gives its window's input back.
    ~Button() override;

    void OnWindowClosed() override;
    void FillProperties() override;
    void FillEvents() override;
    void FillMessageHandlers() override;
    bool Update(float seconds) override;
    // The look; a disabled button gives up the focus and its press. Then the textures of the
    // names, and the panel's changes.
    bool ApplyChanges() override;
    void OnSetFocus() override;
    void OnLostFocus() override;
    // Focus frame, icon, check mark and the look's texture, in that order, all in the panel's
    // colour. A look without a texture falls back to the highlight, then the normal one; the
    // disabled look has no fallback.
    bool Draw(float seconds) override;

    // Each passes the input on to the button's subscribers first.
    int OnMouseDown(const InputEvent& event) override;
    // A check box flips its state.
    int OnMouseClick(const InputEvent& event) override;
    void OnMouseExit(const InputEvent& event) override;
    void OnMouseEnter(const InputEvent& event) override;
    void OnMouseRelease(const InputEvent& event) override;

    bool IsChecked() const { return m_checked; }
    // Only in check-box mode, and only when the state changes; reported as "checked".
    void SetChecked(bool checked);
    // Recomputes the look from "active", the pointer, the press, the check and the focus.
    void UpdateState();
    State GetState() const { return m_state; }
    bool IsPressed() const { return m_pressed; }
    bool IsHovered() const { return m_hover; }
    // Forgets pointer, press and key; gives up the focus; the window takes input again.
    void Reset();

private:
    enum Look { LOOK_NORMAL, LOOK_DISABLED, LOOK_HIGHLIGHT, LOOK_DOWN, ICON, SIGN, FOCUS, TEXTURE_COUNT };

    // "checked" that is not a bool is the library's bad_get.
    bool HandleSetChecked(const InterfaceMessage& message);
    bool IsCheckBox() const;
    void PlayEnterSound(bool fromPointer);
    void PlayDownSound();
    void PlayNamedSound(int propertyId);
    // The window's focus goes when this button holds it.
    void GiveUpFocus();
    void ClearWindowIgnoredKinds();

    bool m_hover = false;
    bool m_keyPressed = false;
    bool m_pressed = false;
    State m_state = STATE_NORMAL;
    std::array<GUITexture*, TEXTURE_COUNT> m_textures{};
    int m_focusOffset = 0;
    bool m_checked = false;
};

// MT_BUTTON_SET_CHECKED with the bool parameter "checked" for the button `component` of the
// loaded window `window`.
void SetButtonChecked(const std::string& window, const std::string& component, bool checked);

}  // namespace GUI
