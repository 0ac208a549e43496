/*
 * Builds texture units from a document and keeps them by upper-cased name. Each unit looks up its
 * texture resource while it is constructed, so the textures documents must be read before this
 * one. Units are entered as they are read, and those before an entry that throws remain.
 */
#include "GUI/SystemLevel/ResourceSystem/TextureUnitsManager.h"

#include "GUI/GUIUtils/ResourceKey.h"
#include "GUI/GUIUtils/RequiredAttributes.h"
#include "GUI/SystemLevel/Log/GUIConsole.h"
#include "GUI/SystemLevel/ResourceSystem/ResourceDocument.h"
#include "GUI/SystemLevel/ResourceSystem/TextureFlags.h"
#include "txml/Document.h"
#include "txml/Node.h"

namespace GUI {
bool TextureUnitsManager::LoadUnitsFromXMLFile(const std::string& fileName, IFileStreamProvider* provider) {
    TXML::Document document;
    if (!OpenResourceList(document, fileName, provider, "Cannot load texture units from xml-file:")) return false;
    const TXML::Node& root = document.GetRoot();
    root.CheckName("Textures");
    for (int i = 0; i < root.GetNodeCount(); ++i) {
        const TXML::Node& node = root.GetNode(i);
        node.CheckName("Texture");
        TextureUnitDescription description;
        description.name = ResourceKey(RequiredString(node, "name"));
        description.resourceName = ResourceKey(RequiredString(node, "file"));
        // A negative index wraps to a very large unsigned one, which lies outside the table, so
        // the unit shows the whole texture.
        description.tuv = static_cast<unsigned int>(RequiredInt(node, "tuv"));
        description.mirror = ParseTextureFlags(RequiredString(node, "mirror"));
        description.stretch = RequiredBool(node, "stretch");
        description.filtering = RequiredBool(node, "filtering");

        if (m_units.count(description.name) != 0) {
            GUI_WRITE_ERR("Texture unit defined twice! will be replaced: " + description.name + " in file " + fileName);
            // This deletes the earlier unit, so pointers to it obtained from Find must not be used
            // afterwards.
            m_units.erase(description.name);
        }
        m_units[description.name] = std::make_unique<TextureUnit>(description);
    }
    return true;
}

TextureUnit* TextureUnitsManager::Find(const std::string& name) const {
    const auto found = m_units.find(name);
    return found != m_units.end() ? found->second.get() : nullptr;
}

// The names come out sorted, since a std::map is walked in key order.
std::vector<std::string> TextureUnitsManager::GetNames() const {
    std::vector<std::string> names;
    names.reserve(m_units.size());
    for (const auto& entry : m_units) names.push_back(entry.first);
    return names;
}

}  // namespace GUI
