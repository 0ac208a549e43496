/*
 * Fills a registry of texture sets, keyed by name, from an XML list and looks sets up in it.
 * Loading makes each set, stores it and only then lets it read its own node; a set that answers
 * false is taken out again and ends the load. Find and GetNames work on that registry, while
 * GetTexture goes past it to GUITexturesManager.
 */
#include "GUI/SystemLevel/ResourceSystem/TexturesSetManager.h"

#include "GUI/GUIUtils/ResourceKey.h"
#include "GUI/GUIUtils/RequiredAttributes.h"
#include "GUI/SystemLevel/Log/GUIConsole.h"
#include "GUI/SystemLevel/ResourceSystem/ResourceDocument.h"
#include "GUI/SystemLevel/ResourceSystem/GUITexturesManager.h"
#include "txml/Document.h"
#include "txml/Node.h"

namespace GUI {
bool TexturesSetManager::LoadTexturesSetsFromXMLFile(const std::string& fileName, IFileStreamProvider* provider) {
    TXML::Document document;
    if (!OpenResourceList(document, fileName, provider, "Cannot load texture sets from xml-file:")) return false;
    const TXML::Node& root = document.GetRoot();
    root.CheckName("TextureSets");
    for (int i = 0; i < root.GetNodeCount(); ++i) {
        const TXML::Node& node = root.GetNode(i);
        node.CheckName("Texture");
        const std::string name = ResourceKey(RequiredString(node, "name"));
        const std::string resourceName = ResourceKey(RequiredString(node, "file"));
        if (m_sets.count(name) != 0) GUI_WRITE_ERR("texture set with name \"" + name + "\" is already existing!");
        std::unique_ptr<TexturesSet>& entry = m_sets[name];
        // Assigning deletes an earlier set of the same name, so a pointer that Find gave out for
        // it is dead from here on.
        entry = std::make_unique<TexturesSet>(name, resourceName);
        if (!entry->Load(node)) {
            // The sets read before this one stay registered.
            m_sets.erase(name);
            return false;
        }
    }
    return true;
}

TexturesSet* TexturesSetManager::Find(const std::string& name) const {
    const auto found = m_sets.find(name);
    return found != m_sets.end() ? found->second.get() : nullptr;
}

GUITexture* TexturesSetManager::GetTexture(const std::string& name) {
    return GUITexturesManager::Instance().GetTexture(name);
}

std::vector<std::string> TexturesSetManager::GetNames() const {
    std::vector<std::string> names;
    names.reserve(m_sets.size());
    for (const auto& entry : m_sets) names.push_back(entry.first);
    return names;
}

}  // namespace GUI
