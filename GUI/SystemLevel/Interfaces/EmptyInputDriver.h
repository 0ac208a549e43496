#pragma once
// The input that answers before the game registers its own: a keyboard on which no key is ever
// pressed and a mouse that only remembers where it was put. Both are process-wide objects.
#include "GUI/SystemLevel/Interfaces/InputDriverInterface.h"
#include "GUI/SystemLevel/Interfaces/KeyboardInterface.h"
#include "GUI/SystemLevel/Interfaces/MouseInterface.h"

namespace GUI {

class EmptyKeyboard : public KeyboardInterface {
public:
    bool Update(float) override { return true; }
    bool GetKeyPressed(int) override { return false; }
    static EmptyKeyboard& Instance();
};

class EmptyMouse : public MouseInterface {
public:
    bool Update(float) override { return true; }
    static EmptyMouse& Instance();
};

class EmptyInputDriver : public InputDriverInterface {
public:
    EmptyInputDriver() : InputDriverInterface(&EmptyKeyboard::Instance(), &EmptyMouse::Instance()) {}
};

}  // namespace GUI
