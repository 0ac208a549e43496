#pragma once
// A keyboard shortcut of a button in a game window: the key's press presses the button, the
// release after it releases and clicks it. Windows keep one static object per shortcut.
//
//   static Game::Ui::ButtonHotKey ok(GUI::HotKey(enterEvent), window, "btn_ok");
//   if (int result = ok.Process(event)) return result;
#include <string>

#include "GUI/SystemLevel/Input/HotKey.h"
#include "GUI/SystemLevel/Input/InputEvent.h"

namespace GUI {
class LogicWindow;
class VisualComponent;
}  // namespace GUI

namespace Game::Ui {

class ButtonHotKey {
public:
    ButtonHotKey(const GUI::HotKey& hotKey, GUI::LogicWindow* window, std::string controlName)
        : m_hotKey(hotKey), m_window(window), m_controlName(std::move(controlName)) {}

    // 0 for another key (a key or game-pad event then forgets the press); the press gives the
    // button's press result; everything else of this key 2.
    int Process(const GUI::InputEvent& event);
    bool IsPressed() const { return m_pressed; }

private:
    GUI::VisualComponent* FindControl() const;

    GUI::HotKey m_hotKey;
    GUI::LogicWindow* m_window;
    std::string m_controlName;
    bool m_pressed = false;
};

// A key that acts while it is held: the press and the release call the two operations once each.
class ButtonHoldMode {
public:
    ButtonHoldMode(const GUI::HotKey& hotKey, bool* held) : m_hotKey(hotKey), m_held(held) {}
    virtual ~ButtonHoldMode() = default;

    virtual int OnPress(const GUI::InputEvent& event) = 0;
    virtual int OnRelease(const GUI::InputEvent& event) = 0;

    // 0 for another key (a key or game-pad event then ends a hold, calling OnRelease); the press
    // and release of a hold answer what the operations answer; everything else of this key 2.
    int Process(const GUI::InputEvent& event);

private:
    GUI::HotKey m_hotKey;
    bool* m_held;
};

}  // namespace Game::Ui
