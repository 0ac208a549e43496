/*
 * Serves textures from the name table and leaves misses to the derived class.
 */
#include "GUI/SystemLevel/Interfaces/TexturesManagerInterface.h"

namespace GUI {

TextureInterface* TexturesManagerInterface::GetTexture(const std::string& name) {
    const auto found = m_textures.find(name);
    // The loaded texture is not stored here: unless LoadTexture adds it to m_textures, the next
    // call for that name loads again.
    return found != m_textures.end() ? found->second : LoadTexture(name);
}

}  // namespace GUI
