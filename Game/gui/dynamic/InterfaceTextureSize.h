#pragma once
// What the dynamic controls ask of the textures: whether a texture name is known and its size,
// from the interface's own textures (sets, then units), else from the render back end.
#include <string>

#include "GUI/GUIUtils/Point.h"

namespace GUI::Dynamic {

// False (and `size` untouched) when neither knows the name.
bool FindTextureSize(const std::string& name, Size& size);
bool TextureExists(const std::string& name);

}  // namespace GUI::Dynamic
