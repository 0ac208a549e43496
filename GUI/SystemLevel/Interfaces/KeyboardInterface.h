#pragma once
// The keyboard as the input back end fills it each frame; the library's key queries read the
// data directly.
#include <array>
#include <string>

namespace GUI {

class KeyboardInterface {
public:
    // Key states.
    static constexpr int KEY_DOWN = 0;      // held down
    static constexpr int KEY_UP = 1;
    static constexpr int KEY_PRESSED = 2;   // went down this frame
    static constexpr int KEY_RELEASED = 3;  // went up this frame
    static constexpr int NO_KEY = -1;

    KeyboardInterface() { keyStates.fill(KEY_UP); }
    virtual ~KeyboardInterface() = default;

    virtual bool Update(float dt) = 0;
    virtual void SetRepeatDelay(float seconds) { repeatDelay = seconds; }
    virtual bool GetKeyPressed(int keyCode) = 0;
    // No caller in the system; every back end leaves them empty.
    virtual void Reserved1(int) {}
    virtual void Reserved2(int) {}
    virtual void Reserved3(int) {}

    // ---- queries of the library
    // While blocked every answer is false. This frame: pressed (released) now; otherwise held
    // down (up). A key outside 0 .. 255 is neither.
    bool IsKeyDown(int key, bool thisFrame) const { return HasState(key, thisFrame ? KEY_PRESSED : KEY_DOWN); }
    bool IsKeyUp(int key, bool thisFrame) const { return HasState(key, thisFrame ? KEY_RELEASED : KEY_UP); }
    int GetLastPressedKey() const { return keyPressed; }
    int GetLastReleasedKey() const { return keyReleased; }
    int GetPendingKey() const { return pendingKey; }
    void ResetKeys() {
        keyStates.fill(KEY_UP);
        keyPressed = NO_KEY;
        keyReleased = NO_KEY;
    }
    void ReleaseKey(int key) {
        if (IsKey(key)) keyStates[static_cast<size_t>(key)] = KEY_UP;
    }
    void SetBlocked(bool value) { blocked = value; }
    bool IsBlocked() const { return blocked; }

    bool shift = false;
    bool control = false;
    bool alt = false;
    // While set, every key query answers false.
    bool blocked = false;
    float repeatDelay = 0.3f;
    // What the key being typed produces.
    std::string text;
    int keyPressed = NO_KEY;
    int keyReleased = NO_KEY;
    // The key whose text is produced next.
    int pendingKey = NO_KEY;
    std::array<int, 256> keyStates{};
    float repeatTimer = 0.0f;

private:
    static bool IsKey(int key) { return key >= 0 && key < 256; }
    bool HasState(int key, int state) const {
        return !blocked && IsKey(key) && keyStates[static_cast<size_t>(key)] == state;
    }
};

}  // namespace GUI
