#pragma once
// "MinimapClickAction": the minimap panel's click moves the camera to the map point under the
// cursor.
#include "GUI/SystemLevel/Actions/Action.h"

namespace Game {

class MinimapClickAction : public GUI::Action {
public:
    static constexpr const char* kName = "MinimapClickAction";

    MinimapClickAction() : Action(true) { m_name = kName; }
    // Nothing without an input event.
    void ActionExecute(GUI::BaseComponent* root, GUI::BaseComponent* parent, GUI::BaseComponent* component,
                       const GUI::InputEvent* event) override;
};

// The action above, then the minimap's console command and tunable.
void RegisterMinimapActions();
void RegisterMinimapTunables();

}  // namespace Game
