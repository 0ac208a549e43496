/*
 * Derives icon texture names from object names, asking the dynamic control groups first and
 * falling back on a fixed prefix with the name.
 */
#include "Game/gui/guiHelpers/IconTexts.h"

#include "Game/gui/dynamic/ControlGroupManager.h"
#include "engine/entity/Entity.h"

namespace Game::Ui {

std::string GetButtonNameFromControl(const std::string& objectName) {
    const GUI::Dynamic::Appearance* appearance =
        GUI::Dynamic::ControlGroupManager::Instance().FindAppearanceByUserData(objectName);
    if (!appearance) return "IMG_" + objectName;
    const std::string& texture = appearance->texture;
    const std::string::size_type underscore = texture.find('_');
    // The part before the first underscore must be exactly "BUT": "BUT_a_b" gives "IMG_a_b", while
    // "BUTTON_a" fails the comparison and goes on to the cases below.
    if (underscore != std::string::npos && texture.compare(0, underscore, "BUT") == 0)
        return "IMG_" + texture.substr(underscore + 1);
    if (appearance->autoTexture != GUI::Dynamic::Appearance::AUTO_TEXTURE_SINGLE) return texture + "_N";
    return texture;
}

std::string EntityImageKey(const xEntity::eEntity* entity) { return "IMG_" + xEntity::Name(entity); }

std::string EntityImageKeyOrEmpty(const xEntity::eEntity* entity) { return entity ? EntityImageKey(entity) : std::string(); }

}  // namespace Game::Ui
