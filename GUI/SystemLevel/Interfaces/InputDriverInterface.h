#pragma once
// The input back end: its keyboard and mouse (not owned).
namespace GUI {

class KeyboardInterface;
class MouseInterface;

class InputDriverInterface {
public:
    InputDriverInterface() = default;
    InputDriverInterface(KeyboardInterface* keyboardInterface, MouseInterface* mouseInterface)
        : keyboard(keyboardInterface), mouse(mouseInterface) {}
    virtual ~InputDriverInterface() = default;

    KeyboardInterface* keyboard = nullptr;
    MouseInterface* mouse = nullptr;
};

}  // namespace GUI
