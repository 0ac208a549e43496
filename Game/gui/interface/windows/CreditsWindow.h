#pragma once
// The window "CREDITS": the credits text ("#credits") scrolls through the ScrollText
// "credits_text" in an endless loop over the credits music, one step per frame, until "but_close"
// (Enter, Escape) runs "CreditsWindow_Cancel", which returns to the main menu. The game pauses
// while it is shown. "zqcreditsScrollSpeed" is the speed in pixels per frame.
#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "engine/core/Eventable.h"

namespace GUI {
class ScrollText;
}

namespace Game::Ui {

class CreditsWindow : public BaseWindow<CreditsWindow>, public eEventable {
public:
    static constexpr const char* kWindowName = "CREDITS";
    static constexpr const char* kClassName = "Game::Ui::CreditsWindow";
    static constexpr const char* kText = "credits_text";
    // The step when the text is no higher than its viewport.
    static constexpr float kDefaultStep = 0.001f;

    CreditsWindow();
    ~CreditsWindow() override;

    void OnOpen() override;
    void OnClose() override;
    int OnInput(const GUI::InputEvent& event) override;
    // Each frame moves the text on by one step; past the end it starts over.
    void HandleEvent(const eEvent& event) override;

    float ScrollStep() const { return m_step; }
    float ScrollPosition() const { return m_position; }
    int TextHeight() const { return m_textHeight; }

    // "CreditsWindow_Cancel".
    static void RegisterActions();
    // "zqcreditsScrollSpeed" (float, 1.0).
    static void RegisterTunables();

private:
    GUI::ScrollText* m_text = nullptr;
    float m_step = 0.0f;
    float m_position = 0.0f;
    int m_textHeight = 0;
    ButtonHotKey m_enter;
    ButtonHotKey m_escape;
};

}  // namespace Game::Ui
