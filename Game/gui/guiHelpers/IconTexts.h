#pragma once
// The icon texture names the interface shows for game objects.
#include <string>

namespace xEntity {
class eEntity;
}

namespace Game::Ui {

// The icon of a game object (an invention, a unit type, a building...) as the dynamic menus
// show it: from the first appearance whose userdata is the object's name (any letter case), a
// texture "BUT_X" gives "IMG_X", an automatic texture gives its name + "_N", another its name;
// "IMG_" + the object's name when no appearance carries it.
std::string GetButtonNameFromControl(const std::string& objectName);
// An entity's picture: "IMG_" and the name of its definition.
std::string EntityImageKey(const xEntity::eEntity* entity);
// The same, or the empty text for no entity.
std::string EntityImageKeyOrEmpty(const xEntity::eEntity* entity);

}  // namespace Game::Ui
