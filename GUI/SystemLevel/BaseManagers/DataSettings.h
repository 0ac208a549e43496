#pragma once
// The skins the application knows (from "skins.xml", up to four) and the current one. A skin's
// paths are prefixes built once, when it is added: the platform's root path (or editor root path)
// followed by the skin's folder, then the windows folder, templates folder and registry file
// inside it, joined as they stand.
#include <string>

#include "StdLibrary/Std/StackArray.h"

namespace GUI {

struct SkinInfo {
    std::string name;
    // Run-time paths.
    std::string registryFile;
    std::string templatesFolder;
    std::string windowsFolder;
    std::string skinFolder;
    // The same built on the editor root.
    std::string editorRegistryFile;
    std::string editorTemplatesFolder;
    std::string editorWindowsFolder;
    std::string editorSkinFolder;
};

class DataSettings {
public:
    static constexpr int kMaxSkins = 4;

    // A name stored before is reported ("duplicate skin = <name>", logged and asserted) and not
    // stored again; a fifth skin is fatal.
    void AddSkinInfo(const std::string& name, const std::string& folder, const std::string& windowsDir,
                     const std::string& templatesDir, const std::string& registryFile);
    // An empty name or one without a record is an assertion; the current skin then stays.
    void SetCurrentSkin(const std::string& name);
    // No current skin is the fatal error "current skin was not set!".
    const SkinInfo& GetCurrentSkin() const;
    bool HasCurrentSkin() const { return m_current >= 0; }
    const SkinInfo* FindSkin(const std::string& name) const;
    int GetSkinCount() const { return m_skins.Size(); }
    void Clear();

private:
    StackArray<SkinInfo, kMaxSkins> m_skins;
    int m_current = -1;
};

}  // namespace GUI
