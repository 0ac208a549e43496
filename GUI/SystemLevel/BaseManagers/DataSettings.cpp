/*
 * Keeps the list of skins and the index of the current one. Skins are added first, then one is
 * selected by name, and callers read its ready-made paths. Names are compared exactly, including
 * case, both when adding and when selecting.
 */
#include "GUI/SystemLevel/BaseManagers/DataSettings.h"

#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"

namespace GUI {

void DataSettings::AddSkinInfo(const std::string& name, const std::string& folder, const std::string& windowsDir,
                               const std::string& templatesDir, const std::string& registryFile) {
    if (FindSkin(name)) {
        const std::string text = "duplicate skin = " + name;
        StdLib::ErrorStream() << LOG_PREFIX("GUI") << text << std::endl;
        AssertEx(false, text.c_str());
        return;
    }
    // Without a platform both roots are empty and the paths start at the skin's folder. Separators
    // must be part of the arguments: root "data/", folder "blue/" and windows folder "win/" give
    // "data/blue/win/". A platform change later does not alter skins already stored.
    const Platform* platform = Platform::GetCurrentPlatform();
    SkinInfo info;
    info.name = name;
    info.skinFolder = (platform ? platform->rootPath : std::string()) + folder;
    info.templatesFolder = info.skinFolder + templatesDir;
    info.windowsFolder = info.skinFolder + windowsDir;
    info.registryFile = info.skinFolder + registryFile;
    info.editorSkinFolder = (platform ? platform->editorRootPath : std::string()) + folder;
    info.editorTemplatesFolder = info.editorSkinFolder + templatesDir;
    info.editorWindowsFolder = info.editorSkinFolder + windowsDir;
    info.editorRegistryFile = info.editorSkinFolder + registryFile;
    m_skins.Add(std::move(info));
}

void DataSettings::SetCurrentSkin(const std::string& skin_name) {
    AssertEx(!skin_name.empty(), "Skin name is empty");
    if (skin_name.empty()) return;
    const std::string& name = skin_name;
    for (int i = 0; i < m_skins.Size(); ++i) {
        if (m_skins[i].name == name) {
            m_current = i;
            return;
        }
    }
    StdLib::ErrorStream() << LOG_PREFIX("GUI") << "cannot find skin " << name << std::endl;
    AssertEx(false, "Cannot find skin.\r\nSee log for details");
}

const SkinInfo& DataSettings::GetCurrentSkin() const {
    // An index of -1 must not reach the array. The reference returned points into the list, so it
    // must not be used after Clear.
    if (m_current < 0) StdLib::FatalError("current skin was not set!");
    return m_skins[m_current];
}

const SkinInfo* DataSettings::FindSkin(const std::string& name) const {
    for (const SkinInfo& skin : m_skins)
        if (skin.name == name) return &skin;
    return nullptr;
}

void DataSettings::Clear() {
    m_skins.Clear();
    // Reset together with the list; otherwise HasCurrentSkin would still answer true for a skin
    // that is gone.
    m_current = -1;
}

}  // namespace GUI
