#pragma once
// The interface library's keyboard on the engine's keyboard device: each frame the modifier
// flags, the key states of the frame before stepped on, and the text of the key being typed -
// at once when a key becomes pending, again only after the repeat delay while it stays pending
// with the same text.
#include "GUI/SystemLevel/Interfaces/KeyboardInterface.h"

namespace Game {

class GUI_ZOR_Keyboard : public GUI::KeyboardInterface {
public:
    // Made on first use, lives until the process ends.
    static GUI_ZOR_Keyboard& Instance();
    // Back to the state of a new keyboard (tests).
    static void ResetForTests();

    GUI_ZOR_Keyboard();

    // No keyboard device is an assertion (and nothing is stepped).
    bool Update(float dt) override;
    // Whether the device holds the key (code & 255) down; no device is an assertion (false).
    bool GetKeyPressed(int keyCode) override;
};

}  // namespace Game
