/*
 * Brings the interface library's keyboard state up to date from the engine's keyboard device.
 * Update copies the modifiers, ages the key states by one step, then decides whether the pending
 * key yields text in this frame. GetKeyPressed bypasses that state and reads the device directly.
 */
#include "Game/guiInterfacesImpl/GUI_ZOR_Keyboard.h"

#include "GUI/SystemLevel/Input/KeyText.h"
#include "StdLibrary/Std/Assert.h"
#include "engine/ui/Hid.h"

namespace Game {

namespace {

constexpr uint32_t kShiftBit = 1u << 24;
constexpr uint32_t kControlBit = 1u << 25;
constexpr uint32_t kAltBit = 1u << 26;

xHid::eKeyboard* FindKeyboard() { return static_cast<xHid::eKeyboard*>(xHid::Find(xHid::eKind::Keyboard)); }

}  // namespace

GUI_ZOR_Keyboard& GUI_ZOR_Keyboard::Instance() {
    static GUI_ZOR_Keyboard keyboard;
    return keyboard;
}

// Assigns into the existing object, so references obtained from Instance stay valid.
void GUI_ZOR_Keyboard::ResetForTests() { Instance() = GUI_ZOR_Keyboard(); }

GUI_ZOR_Keyboard::GUI_ZOR_Keyboard() {
    repeatDelay = 0.3f;
    repeatTimer = 0.3f;
    keyStates.fill(KEY_UP);
}

bool GUI_ZOR_Keyboard::Update(float dt) {
    const xHid::eKeyboard* keyboard = FindKeyboard();
    Assert(keyboard);
    if (!keyboard) return true;

    shift = (keyboard->modifiers & kShiftBit) != 0;
    alt = (keyboard->modifiers & kAltBit) != 0;
    control = (keyboard->modifiers & kControlBit) != 0;

    // Pressed and released last for one Update only, then become down and up.
    for (int& state : keyStates) {
        if (state == KEY_RELEASED) {
            state = KEY_UP;
            keyReleased = NO_KEY;
        } else if (state == KEY_PRESSED) {
            state = KEY_DOWN;
            keyPressed = NO_KEY;
        }
    }

    if (pendingKey == NO_KEY) {
        // Idle frames fill the timer, so a new key types at once: 0.3 plus a 0.016 frame exceeds
        // the 0.3 delay. The timer then restarts from 0.
        repeatTimer = repeatDelay;
        text.clear();
    } else {
        const std::string typed = GUI::KeyTextNow(pendingKey);
        // A different text right after a frame that produced one does not wait for the delay.
        bool produce = !text.empty() && text != typed;
        if (!produce) {
            repeatTimer += dt;
            produce = repeatDelay < repeatTimer;
        }
        if (produce) {
            text = typed;
            repeatTimer = 0.0f;
        } else {
            // The key is dropped while waiting, so it must be made pending again before the next
            // Update, or the idle branch refills the timer.
            pendingKey = NO_KEY;
            text.clear();
        }
    }
    GUI::ApplyCapsLock(text, shift);
    return true;
}

bool GUI_ZOR_Keyboard::GetKeyPressed(int keyCode) {
    const xHid::eKeyboard* keyboard = FindKeyboard();
    Assert(keyboard);
    if (!keyboard) return false;
    // The mask keeps the index within 0 to 255, so code 300 reads entry 44.
    return (keyboard->keys[static_cast<size_t>(keyCode & 255)] & 0x80) != 0;
}

}  // namespace Game
