#pragma once
// The common base of the multiplayer windows; it also hears the multiplayer library's events.
#include "Game/gui/interface/windows/BasicWindow.h"
#include "engine/core/Eventable.h"

namespace Game::Ui {

class MultiplayerWindowBase : public BasicWindow, public eEventable {
public:
    explicit MultiplayerWindowBase(const char* windowId) : BasicWindow(windowId) {}
};

}  // namespace Game::Ui
