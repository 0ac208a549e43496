/*
 * Appends names from the two texture managers to the caller's list, leaving what is already in it;
 * the wider list adds its own names and then hands the same list to the narrower function.
 */
#include "Game/gui/TextureNames.h"

#include "GUI/SystemLevel/ResourceSystem/TextureUnitsManager.h"
#include "GUI/SystemLevel/ResourceSystem/TexturesSetManager.h"

namespace Game::Ui {

void GetTextureUnitNames(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    for (std::string& name : GUI::TextureUnitsManager::Instance().GetNames()) items.push_back(std::move(name));
}

void GetGuiTextureNames(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason) {
    for (std::string& name : GUI::TexturesSetManager::Instance().GetNames()) items.push_back(std::move(name));
    GetTextureUnitNames(items, context, reason);
}

}  // namespace Game::Ui
