#pragma once
// Resource names in the player's profile storage.
#include <string>
#include <string_view>

namespace xIo {

// The repository name of `name` inside the profile storage ("editor_current.map" ->
// "@/editor_current.map", "/profiles/" -> "@/profiles/"), which every repository function and
// GetStream accept. With mustExist, "" when no such file or folder exists; "" for a refused name.
std::string ProfileResource(std::string_view name, bool mustExist);

// The repository name of `name` in the editor data root, the profile's "editor/" folder, where
// the editors write in place of the shipped data ("/set/trading/shops.set" ->
// "@/editor/set/trading/shops.set"), with its folder made on the disk; "" for a refused name.
std::string EditorResource(std::string_view name);

}  // namespace xIo
