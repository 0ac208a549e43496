/*
 * Owns the TUV tables by name and hands out plain pointers to them. GetResource falls back to
 * LoadResource for a name it does not hold, while CreateResource builds a table from pixel
 * rectangles without a file. The map holds each table through a unique_ptr, so a pointer stays
 * valid while other names come and go, until Remove or Destroy deletes its table.
 */
#include "GUI/SystemLevel/ResourceSystem/PlainResourcesManager.h"

#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/Log/GUIConsole.h"
#include "StdLibrary/Std/Assert.h"

namespace GUI {
namespace {

PlainResourcesManager* manager = nullptr;

}  // namespace

// The provider is kept as a bare pointer and not owned, so it must outlive the loads made through
// it.
void PlainResourcesManager::Create(IFileStreamProvider* provider) {
    Assert(manager == NULL);
    if (manager == nullptr) manager = new PlainResourcesManager(provider);
}

void PlainResourcesManager::Destroy() {
    delete manager;
    manager = nullptr;
}

PlainResourcesManager* GetPlainResourcesManager() {
    Assert(manager != NULL);
    return manager;
}

PlainResource* PlainResourcesManager::LoadResource(const std::string& name) {
    if (m_resources.count(name) != 0) return nullptr;
    const Platform* platform = Platform::GetCurrentPlatform();
    std::string path = (platform ? platform->rootPath : std::string()) + name;
    // Only the first path is tested. When the file is in neither place, opening the second path
    // fails and is reported below.
    if (m_provider && !m_provider->Exists(path)) path = (platform ? platform->locPath : std::string()) + name;

    auto resource = std::make_unique<PlainResource>();
    resource->tuvs.resize(1);
    if (m_provider && resource->DirectLoadTUVArray(*m_provider, path)) {
        PlainResource* loaded = resource.get();
        // Entered only after a successful load, so a name that failed is tried again at the next
        // request.
        m_resources[name] = std::move(resource);
        return loaded;
    }
    GUI_WRITE_ERR("Cannot load resource from  " + name);
    AssertEx(false, "Cannot load resource from file \"" + name + "\"\r\nSee log for details");
    return nullptr;
}

PlainResource* PlainResourcesManager::GetResource(const std::string& name) {
    const auto found = m_resources.find(name);
    return found != m_resources.end() ? found->second.get() : LoadResource(name);
}

PlainResource* PlainResourcesManager::CreateResource(const std::string& name, const Size& size,
                                                    const std::vector<PixelRect>& rects) {
    // A resource replaced under its name is refilled in place: textures and fonts made from the
    // old one keep a valid pointer and see the new rectangles.
    std::unique_ptr<PlainResource>& resource = m_resources[name];
    if (!resource) resource = std::make_unique<PlainResource>();
    resource->FillFromRects(size, rects);
    return resource.get();
}

void PlainResourcesManager::Remove(PlainResource* resource) {
    for (auto entry = m_resources.begin(); entry != m_resources.end(); ++entry)
        if (entry->second.get() == resource) {
            // The erase invalidates the iterator, so the loop must end here.
            m_resources.erase(entry);
            return;
        }
}

}  // namespace GUI
