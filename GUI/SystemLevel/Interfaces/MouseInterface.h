#pragma once
// The mouse as the input back end fills it each frame; the library's mouse queries read the data
// directly.
#include <array>
#include <climits>

#include "GUI/GUIUtils/Point.h"

namespace GUI {

class MouseInterface {
public:
    // The position before the first one has been read.
    static constexpr int NO_POSITION = INT_MIN;

    struct Button {
        int state = 1;        // as the keyboard's key states
        int queuedState = 1;
        bool changed = false;  // this frame
        bool doubleClick = false;
        bool blocked = false;
    };

    virtual ~MouseInterface() = default;

    virtual bool Update(float dt) = 0;
    // No caller in the system; every back end leaves them empty.
    virtual void Reserved1(int) {}
    virtual void Reserved2(int) {}
    virtual void Reserved3(int) {}
    virtual void SetPosition(const Point& point) { position = point; }

    // ---- queries of the library (buttons 0 left, 1 right, 2 middle; states as the keyboard's)
    // False while the mouse or the button is blocked. This frame: pressed (released) now;
    // otherwise held down (up).
    bool IsButtonDown(int button, bool thisFrame) const { return HasState(button, thisFrame ? 2 : 0); }
    bool IsButtonUp(int button, bool thisFrame) const { return HasState(button, thisFrame ? 3 : 1); }
    bool IsDoubleClicked(int button) const { return Answers(button) && buttons[static_cast<size_t>(button)].doubleClick; }
    void ReleaseButton(int button) {
        if (IsButton(button)) buttons[static_cast<size_t>(button)].state = 1;
    }
    void ResetButtons() {
        for (Button& b : buttons) b.state = 1;
    }
    void BlockButton(int button, bool block) {
        if (IsButton(button)) buttons[static_cast<size_t>(button)].blocked = block;
    }
    // Unblocking also unblocks every button and the wheel.
    void SetBlocked(bool value);
    // Clamped to 0.01 .. 2.
    void SetScale(float value);
    float GetScale() const { return scale; }
    // This frame's wheel movement; 0 while the mouse or the wheel is blocked.
    float GetWheel() const { return blocked || wheelBlocked ? 0.0f : wheel; }
    // Locking while locked changes nothing; otherwise the locked position becomes the current one
    // and the lock flag the value.
    void Lock(bool value);
    // The locked position while locked, else the current one.
    Point GetCursorPosition() const { return locked ? lockedPosition : position; }
    // The movement since the last frame.
    Point GetMovement() const { return Point{dx, dy}; }

    Point position{NO_POSITION, NO_POSITION};
    // The movement since the last frame.
    int dx = 0;
    int dy = 0;
    // While locked, the library's position query answers the locked position.
    bool locked = false;
    Point lockedPosition;
    // While set, no button counts as down, up or double-clicked, and the wheel answers 0.
    bool blocked = false;
    // Also makes the wheel answer 0.
    bool wheelBlocked = false;
    float wheel = 0.0f;
    std::array<Button, 3> buttons{};
    // The library clamps what it sets to 0.01 .. 2.
    float scale = 1.0f;
    // Kept for the back end; nothing in the library reads them.
    bool flag1 = false;
    bool flag2 = false;
    int value1 = 25;
    int value2 = 25;
    std::array<int, 4> values{};
    float delay = 0.3f;

private:
    static bool IsButton(int button) { return button >= 0 && button < 3; }
    bool Answers(int button) const {
        return !blocked && IsButton(button) && !buttons[static_cast<size_t>(button)].blocked;
    }
    bool HasState(int button, int state) const {
        return Answers(button) && buttons[static_cast<size_t>(button)].state == state;
    }
};

}  // namespace GUI
