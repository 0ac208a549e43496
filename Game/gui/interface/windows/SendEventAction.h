#pragma once
// An action of the front end, registered under its name, whose click only sends one state-machine
// event at once.
#include "GUI/SystemLevel/Actions/Action.h"
#include "Game/GameStates/StateEvent.h"

namespace Game::Ui {

class SendEventAction : public GUI::Action {
public:
    SendEventAction(const char* name, const GameStates::StateEvent& event) : Action(true), m_event(event) {
        m_name = name;
    }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        m_event.Send();
    }

private:
    GameStates::StateEvent m_event;
};

}  // namespace Game::Ui
