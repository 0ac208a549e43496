#pragma once
// What the main game window is besides a logic window: a receiver of game events, a periodically
// updated object of the infrequent-update manager, and a spy that sees interface messages before
// the windows do.
#include "GUI/SystemLevel/Messages/InputMessagesSpy.h"
#include "Game/SceneExtenders/InfrequentQuantSubscriber.h"
#include "engine/core/Eventable.h"

namespace Game::Ui {

class IMainWindow : public eEventable, public InfrequentQuantSubscriber, public GUI::InputMessagesSpy {
public:
    IMainWindow() { active = true; }
};

}  // namespace Game::Ui
