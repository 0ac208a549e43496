#pragma once
// An interface action that runs one operation of a window's single instance (nothing when the
// window does not exist), registered under its own name.
#include "GUI/SystemLevel/Actions/Action.h"

namespace Game::Ui {

template <class Window, void (Window::*CALL)()>
class WindowCallAction : public GUI::Action {
public:
    explicit WindowCallAction(const char* name) : Action(true) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        if (Window* window = Window::Instance()) (window->*CALL)();
    }
};

}  // namespace Game::Ui
