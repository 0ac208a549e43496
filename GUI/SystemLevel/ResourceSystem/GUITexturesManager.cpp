/*
 * Resolves a name to a drawable by trying texture sets, then texture units, then whole picture
 * files, all by the same ResourceKey form of the name. The first match wins, so a set hides a unit
 * with the same key.
 */
#include "GUI/SystemLevel/ResourceSystem/GUITexturesManager.h"

#include "GUI/GUIUtils/ResourceKey.h"
#include "GUI/SystemLevel/ResourceSystem/GUIDirectlyLoadedTexture.h"
#include "GUI/SystemLevel/ResourceSystem/TextureUnitsManager.h"
#include "GUI/SystemLevel/ResourceSystem/TexturesSetManager.h"

namespace GUI {
GUITexturesManager::GUITexturesManager() { m_directlyLoaded.reserve(32); }

GUITexturesManager::~GUITexturesManager() = default;

GUITexture* GUITexturesManager::GetTexture(const std::string& name) {
    const std::string key = ResourceKey(name);
    if (key.empty()) return nullptr;
    if (GUITexture* set = TexturesSetManager::Instance().Find(key)) return set;
    if (GUITexture* unit = TextureUnitsManager::Instance().Find(key)) return unit;
    if (!m_directLoadingAllowed) return nullptr;
    for (const auto& texture : m_directlyLoaded) {
        // The stored name goes through ResourceKey as well, so both sides are compared in the same
        // form.
        if (ResourceKey(texture->GetName()) == key) return texture.get();
    }
    // An entry is made even if no such picture exists. The manager keeps ownership, and because
    // the vector holds pointers, growing past the 32 reserved places leaves textures already
    // handed out where they are.
    m_directlyLoaded.push_back(std::make_unique<GUIDirectlyLoadedTexture>(key));
    return m_directlyLoaded.back().get();
}

}  // namespace GUI
