#pragma once
// The engine events of input and the display, with their payloads.
//
// - 12048 mouse edge scrolling {dx, dy} (-1, 0 or 1 each: left / top is -1): every frame while the
//   mouse lies in the edge zone - within EDGE_ZONE pixels of an edge of the screen, or beyond it
//   while still in the window, that is within WINDOW_MARGIN pixels outside the screen.
// - 12022 reset edge scrolling: once, when the mouse leaves the window (goes beyond WINDOW_MARGIN).
// - 12049 game pad {code, pad index}: when a pad's right stick (code 4104) or a trigger (4121,
//   4122) has moved since the last frame.
// - 12050 desktop resized: when the screen's size no longer matches the desktop's (xUi::Update
//   resizes the desktop first); 11021 follows it.
// - 11021 view changed abruptly: after a camera placement and after 12050.
// - 11016 render textures released, 11020 device lost, 11019 device restored: in this order around
//   a device reset (xRender::eScreen::ResetDevice).
#include <cstdint>

#include "engine/core/EventData.h"

namespace xUi {

constexpr int EV_RESET_EDGE_SCROLL = 12022;
constexpr int EV_EDGE_SCROLL = 12048;
constexpr int EV_GAMEPAD = 12049;
constexpr int EV_DESKTOP_RESIZED = 12050;
constexpr int EV_VIEW_CHANGED = 11021;

constexpr int EDGE_ZONE = 2;
constexpr int WINDOW_MARGIN = 16;

class eEdgeScrollEventData : public eEventData {
public:
    eEdgeScrollEventData(int x, int y) : dx(x), dy(y) {}
    const char* ClassName() const override { return "class xUi::eEdgeScrollEventData"; }
    int dx;
    int dy;
};

class eGamepadEventData : public eEventData {
public:
    eGamepadEventData(int c, int v) : code(c), value(v) {}
    const char* ClassName() const override { return "class xUi::eGamepadEventData"; }
    int code;
    // The pad's index (xUi::GamepadRightStickPosition takes it).
    int value;
};

}  // namespace xUi
