#pragma once
// A back end's own table of textures by name, beside its render interface. The library does not
// call it.
#include <map>
#include <string>

namespace GUI {

class TextureInterface;

class TexturesManagerInterface {
public:
    virtual ~TexturesManagerInterface() = default;
    // The table's entry, else LoadTexture(name).
    virtual TextureInterface* GetTexture(const std::string& name);
    virtual void ResetTextures() = 0;
    virtual void Prepare() {}
    virtual void SetOption(int) {}
    virtual TextureInterface* LoadTexture(const std::string& name) = 0;

protected:
    std::map<std::string, TextureInterface*> m_textures;
};

}  // namespace GUI
