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
};

}  // namespace GUI
