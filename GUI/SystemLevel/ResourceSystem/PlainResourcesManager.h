#pragma once
// The plain resources (TUV tables) by name. One manager exists between Create, at the interface's
// start-up, and Destroy, at its shut-down; texture resources, units, sets and fonts point into it.
//
// Names are upper-cased by the loaders that call it; look-ups compare them exactly. A TUV file is
// looked for under the current platform's rootPath, then under its locPath.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GUI/GUIUtils/Point.h"
#include "GUI/SystemLevel/ResourceSystem/PlainResource.h"

namespace GUI {

class IFileStreamProvider;

class PlainResourcesManager {
public:
    // A second Create fails the check "manager == NULL" and keeps the first manager.
    static void Create(IFileStreamProvider* provider);
    // Deletes every resource and the manager.
    static void Destroy();

    explicit PlainResourcesManager(IFileStreamProvider* provider) : m_provider(provider) {}

    // Loads a TUV file. Null when the name is present already. A file that cannot be loaded is
    // logged and fails the check "Cannot load resource from file "<name>"\r\nSee log for
    // details" (null when the check is dismissed).
    PlainResource* LoadResource(const std::string& name);
    // The present resource, else LoadResource.
    PlainResource* GetResource(const std::string& name);
    // A resource from rectangles in pixels; one of that name already present is refilled.
    PlainResource* CreateResource(const std::string& name, const Size& size, const std::vector<PixelRect>& rects);
    // Deletes the resource and its entry.
    void Remove(PlainResource* resource);

private:
    IFileStreamProvider* m_provider;
    std::map<std::string, std::unique_ptr<PlainResource>> m_resources;
};

// The manager; before Create a failed check "manager != NULL" and null.
PlainResourcesManager* GetPlainResourcesManager();

}  // namespace GUI
