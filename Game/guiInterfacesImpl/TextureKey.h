#pragma once
// The short key under which the render back end keeps an interface texture: the last folder and
// the file name of its path, so that a texture named relative to the skin and the same file found
// in the repository meet under one key.
//
//   GuiTextureKey("interface\\textures\\button.dds") == GuiTextureKey("textures/button.dds")
//                                                   == "textures\\button.dds"
//
// Both separators become '\' and runs of them collapse into one; when more than one '\' remains,
// the key is what follows the second-to-last one, otherwise the whole name. Resource names are
// case-insensitive here, so the key is lower-cased.
#include <string>
#include <string_view>

namespace Game {

std::string GuiTextureKey(std::string_view path);

}  // namespace Game
