#pragma once
// Texture names to drawables. A name (any letter case) is looked up upper-cased: a texture set
// first, then a texture unit, then, while direct loading is allowed, a directly loaded texture of
// that file, made on first use and kept to the end of the process (also when no picture of that
// name exists: it then draws nothing).
#include <memory>
#include <string>
#include <vector>

#include "GUI/GUIUtils/ProcessInstance.h"

namespace GUI {

class GUITexture;
class GUIDirectlyLoadedTexture;

// One per process (Instance), made on first use; ResetForTests deletes it with all it holds.
class GUITexturesManager : public ProcessInstance<GUITexturesManager> {
public:

    GUITexturesManager();
    ~GUITexturesManager();
    GUITexturesManager(const GUITexturesManager&) = delete;
    GUITexturesManager& operator=(const GUITexturesManager&) = delete;

    // The drawable of the name; null for an empty name, and for a name that is neither a set nor
    // a unit while direct loading is not allowed.
    GUITexture* GetTexture(const std::string& name);
    void SetDirectLoadingAllowed(bool allowed) { m_directLoadingAllowed = allowed; }
    bool IsDirectLoadingAllowed() const { return m_directLoadingAllowed; }

private:
    bool m_directLoadingAllowed = true;
    std::vector<std::unique_ptr<GUIDirectlyLoadedTexture>> m_directlyLoaded;
};

}  // namespace GUI
