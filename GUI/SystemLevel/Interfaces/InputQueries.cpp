// The library's queries of the input back end's keyboard and mouse that do more than read.
#include <algorithm>

#include "GUI/SystemLevel/Interfaces/InputDriverInterface.h"
#include "GUI/SystemLevel/Interfaces/KeyboardInterface.h"
#include "GUI/SystemLevel/Interfaces/MouseInterface.h"

namespace GUI {

void MouseInterface::SetBlocked(bool value) {
    blocked = value;
    if (value) return;
    for (Button& button : buttons) button.blocked = false;
    wheelBlocked = false;
}

void MouseInterface::SetScale(float value) { scale = std::clamp(value, 0.01f, 2.0f); }

void MouseInterface::Lock(bool value) {
    if (locked && value) return;
    lockedPosition = position;
    locked = value;
}

void InputDriverInterface::ResetAll() {
    if (keyboard) keyboard->ResetKeys();
    if (mouse) mouse->ResetButtons();
}

void InputDriverInterface::SetBlocked(bool value) {
    if (keyboard) keyboard->SetBlocked(value);
    if (mouse) mouse->SetBlocked(value);
}

}  // namespace GUI
