#pragma once
// The input driver the game registers with the interface library ("ZQ_Input"): the engine-backed
// keyboard and mouse, which it does not own.
#include "GUI/SystemLevel/Interfaces/InputDriverInterface.h"

namespace Game {

class GUI_ZOR_InputDriver : public GUI::InputDriverInterface {
public:
    GUI_ZOR_InputDriver(GUI::KeyboardInterface* keyboardInterface, GUI::MouseInterface* mouseInterface)
        : GUI::InputDriverInterface(keyboardInterface, mouseInterface) {}
};

}  // namespace Game
