#pragma once
// The icon texture names the interface shows for game objects.
#include <string>

namespace Game::Ui {

// The icon of a game object (an invention, a unit type, a building...) as the dynamic menus
// show it: from the first appearance whose userdata is the object's name (any letter case), a
// texture "BUT_X" gives "IMG_X", an automatic texture gives its name + "_N", another its name;
// "IMG_" + the object's name when no appearance carries it.
std::string GetButtonNameFromControl(const std::string& objectName);

}  // namespace Game::Ui
