/*
 * Pairs picture file names with rectangle tables and keeps the pairs by name. LoadResourceXML, Add
 * and AddFromData each get a table from the plain resources manager and finish in Enter, which
 * reuses the record a name already has. The records belong to this class and the tables to the
 * other manager, which must therefore be created before anything is loaded here.
 */
#include "GUI/SystemLevel/ResourceSystem/TextureResourceManager.h"

#include "GUI/GUIUtils/ResourceKey.h"
#include "GUI/GUIUtils/RequiredAttributes.h"
#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"
#include "GUI/SystemLevel/Log/GUIConsole.h"
#include "GUI/SystemLevel/ResourceSystem/PlainResourcesManager.h"
#include "txml/Document.h"
#include "txml/Node.h"

namespace GUI {
namespace {

}  // namespace

bool TextureResourceManager::LoadResourceXML(const std::string& fileName, IFileStreamProvider* provider) {
    TXML::Document document;
    if (!provider || !provider->OpenTXML(document, fileName, TXML::Document::FormatAuto)) {
        GUI_WRITE_ERR("Cannot load xml-file:  " + fileName);
        return false;
    }
    const TXML::Node& root = document.GetRoot();
    if (root.GetNodeCount() == 0) {
        GUI_WRITE_ERR("Empty xml-file:  " + fileName);
        return false;
    }
    // Entries are entered one at a time, so when a missing attribute throws, the ones before it
    // stay registered.
    for (int i = 0; i < root.GetNodeCount(); ++i) {
        const TXML::Node& entry = root.GetNode(i);
        const std::string name = ResourceKey(RequiredString(entry, "name"));
        const std::string textureFile = ResourceKey(RequiredString(entry, "tex_file"));
        const std::string tuvFile = ResourceKey(RequiredString(entry, "tuv_file"));
        PlainResourcesManager* plainResources = GetPlainResourcesManager();
        // GetResource lets several entries share one TUV file. If the table cannot be loaded, the
        // record is still entered with a null one.
        Enter(name, textureFile, plainResources ? plainResources->GetResource(tuvFile) : nullptr);
    }
    return true;
}

TextureResource* TextureResourceManager::Find(const std::string& name) const {
    const auto found = m_resources.find(name);
    return found != m_resources.end() ? found->second.get() : nullptr;
}

bool TextureResourceManager::Add(const std::string& name, const std::string& textureFile, const std::string& tuvFile) {
    PlainResourcesManager* plainResources = GetPlainResourcesManager();
    // LoadResource also answers null for a table that is already present, so a TUV file loaded
    // earlier makes Add return false and enter nothing.
    PlainResource* plainResource = plainResources ? plainResources->LoadResource(tuvFile) : nullptr;
    if (!plainResource) return false;
    Enter(name, textureFile, plainResource);
    return true;
}

// The name serves as record key, table key and texture file. A second call with the same name
// refills both in place, so pointers to them stay valid.
TextureResource* TextureResourceManager::AddFromData(const std::string& name, const Size& size,
                                                     const std::vector<PixelRect>& rects) {
    PlainResourcesManager* plainResources = GetPlainResourcesManager();
    return Enter(name, name, plainResources ? plainResources->CreateResource(name, size, rects) : nullptr);
}

void TextureResourceManager::Remove(const std::string& name) {
    const auto found = m_resources.find(name);
    if (found == m_resources.end()) return;
    // The table goes first, because the record holds the pointer that finds it. No other record or
    // drawable may still be using either of them.
    if (found->second->plainResource) {
        if (PlainResourcesManager* plainResources = GetPlainResourcesManager())
            plainResources->Remove(found->second->plainResource);
    }
    m_resources.erase(found);
}

TextureResource* TextureResourceManager::Enter(const std::string& name, const std::string& textureFile,
                                               PlainResource* plainResource) {
    // For a new name the index operator makes an empty slot, which the next line fills.
    std::unique_ptr<TextureResource>& record = m_resources[name];
    if (!record) record = std::make_unique<TextureResource>();
    record->textureFile = textureFile;
    record->plainResource = plainResource;
    return record.get();
}

}  // namespace GUI
