/*
 * Looks a texture name up in three places, from the interface's texture sets to its single units
 * to the renderer, and the first that knows it gives the size.
 */
#include "Game/gui/dynamic/InterfaceTextureSize.h"

#include "GUI/SystemLevel/Interfaces/RenderInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/Interfaces/TextureInterface.h"
#include "GUI/SystemLevel/ResourceSystem/TextureUnit.h"
#include "GUI/SystemLevel/ResourceSystem/TextureUnitsManager.h"
#include "GUI/SystemLevel/ResourceSystem/TexturesSet.h"
#include "GUI/SystemLevel/ResourceSystem/TexturesSetManager.h"

namespace GUI::Dynamic {

bool FindTextureSize(const std::string& name, Size& size) {
    if (name.empty()) return false;
    if (const TexturesSet* set = TexturesSetManager::Instance().Find(name)) {
        size = set->GetSize();
        return true;
    }
    if (const TextureUnit* unit = TextureUnitsManager::Instance().Find(name)) {
        size = unit->GetSize();
        return true;
    }
    // With no renderer the lookup just fails, so a name found in neither manager gives false.
    RenderInterface* render = System::GetRender();
    if (TextureInterface* texture = render ? render->GetTexture(name) : nullptr) {
        size = Size{texture->GetWidth(), texture->GetHeight()};
        return true;
    }
    return false;
}

// Runs the full lookup and drops the size, so both functions agree on which names exist.
bool TextureExists(const std::string& name) {
    Size ignored;
    return FindTextureSize(name, ignored);
}

}  // namespace GUI::Dynamic
