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

    // Every key and button up again.
    void ResetAll();
    // Blocks or unblocks the keyboard and the mouse together.
    void SetBlocked(bool blocked);

    KeyboardInterface* keyboard = nullptr;
    MouseInterface* mouse = nullptr;
};

}  // namespace GUI
