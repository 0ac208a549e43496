#pragma once
// The mouse among the engine's input devices.
namespace xHid {
class eMouse;
}

namespace Game::Ui {

// The first input device that is a mouse, in the order the devices were added; null without one.
xHid::eMouse* FindMouseDevice();

}  // namespace Game::Ui
