/*
 * Works out the cursor's place and movement, the button states and the wheel turn once per Update,
 * from the mouse device and the game pad. Update compares the place it reads with m_source, the
 * place kept from the last update, to tell whether the real mouse moved. SetCursorPosition writes
 * a stick movement back to the device, so the next Update starts from it.
 */
#include "Game/guiInterfacesImpl/GUI_ZOR_Mouse.h"

#include "engine/platform/WindowCalls.h"
#include "engine/render/Screen.h"
#include "engine/ui/Hid.h"

namespace Game {

namespace {

xHid::eMouse* FindMouse() { return static_cast<xHid::eMouse*>(xHid::Find(xHid::eKind::Mouse)); }

// Squares the deflection but keeps its sign: 0.5 gives 0.25 and -0.5 gives -0.25, so half
// deflection moves at 175 pixels a second.
float Curve(float value) { return value < 0.0f ? -value * value : value * value; }

}  // namespace

GUI_ZOR_Mouse& GUI_ZOR_Mouse::Instance() {
    static GUI_ZOR_Mouse mouse;
    return mouse;
}

void GUI_ZOR_Mouse::ResetForTests() { Instance() = GUI_ZOR_Mouse(); }

bool GUI_ZOR_Mouse::Update(float dt) {
    const xHid::eMouse* device = FindMouse();
    // Without a device the last source stands, which is how the place set by CenterCursor reaches
    // position.
    GUI::Point source = device ? GUI::Point{static_cast<int>(device->position.x), static_cast<int>(device->position.y)}
                               : m_source;

    const auto* pad = static_cast<const xHid::eGamepad*>(xHid::Find(xHid::eKind::Gamepad));
    if (pad && pad->connected) {
        const bool lastKnown = position.x != NO_POSITION;
        // The stick acts only when the source has not changed since the last update. Otherwise the
        // float position restarts from the mouse, so the stick later carries on from there.
        if (lastKnown && source == m_source) {
            m_floatX += dt * kStickSpeed * Curve(pad->leftStick.x);
            m_floatY -= dt * kStickSpeed * Curve(pad->leftStick.y);
            // The floats keep the fractions that whole pixels lose. At 0.4375 pixels an update,
            // 100.0 becomes 100.4375, 100.875, then 101.3125, and only the third update moves the
            // cursor.
            const GUI::Point moved{static_cast<int>(m_floatX), static_cast<int>(m_floatY)};
            if (moved != source) {
                SetCursorPosition(moved);
                source = moved;
            }
        } else {
            m_floatX = static_cast<float>(source.x);
            m_floatY = static_cast<float>(source.y);
        }
    }

    m_previousSource = m_source;
    m_source = source;

    for (Button& button : buttons) {
        if (!button.changed) {
            // States 2 and 3 last until the next update that finds the button unchanged, then
            // settle to 0 and 1. A queued 2 or 3 is applied after that, so it is seen for an
            // update of its own.
            if (button.state == 2) button.state = 0;
            else if (button.state == 3) button.state = 1;
            if (button.queuedState == 2 || button.queuedState == 3) {
                button.state = button.queuedState;
                button.queuedState = 1;
            }
        }
        button.changed = false;
    }

    // Before the first known position there is nothing to subtract from, and NO_POSITION would
    // give a false jump.
    if (position.x != NO_POSITION) {
        dx = source.x - position.x;
        dy = source.y - position.y;
    }
    position = source;

    wheel = -static_cast<float>(wheelAccumulator);
    wheelAccumulator = 0;
    return true;
}

void GUI_ZOR_Mouse::SetCursorPosition(const GUI::Point& point) {
    if (xHid::eMouse* device = FindMouse())
        device->position = Vec2{static_cast<float>(point.x), static_cast<float>(point.y)};
    xPlatform::ePoint screenPoint{point.x, point.y};
    xPlatform::ClientToScreen(nullptr, &screenPoint);
    xPlatform::SetCursorPos(static_cast<int>(screenPoint.x), static_cast<int>(screenPoint.y));
}

// Sets the source and the floats, not position, which follows at the next Update.
void GUI_ZOR_Mouse::CenterCursor() {
    const GUI::Point centre{xRender::screen.Width() / 2, xRender::screen.Height() / 2};
    m_source = centre;
    m_floatX = static_cast<float>(centre.x);
    m_floatY = static_cast<float>(centre.y);
    SetCursorPosition(centre);
}

}  // namespace Game
