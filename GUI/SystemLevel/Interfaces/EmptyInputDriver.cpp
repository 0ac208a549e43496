/*
 * Creates the shared keyboard and mouse on first use and returns the same objects afterwards.
 */
#include "GUI/SystemLevel/Interfaces/EmptyInputDriver.h"

namespace GUI {

EmptyKeyboard& EmptyKeyboard::Instance() {
    static EmptyKeyboard keyboard;
    return keyboard;
}

EmptyMouse& EmptyMouse::Instance() {
    static EmptyMouse mouse;
    return mouse;
}

}  // namespace GUI
