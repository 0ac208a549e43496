#pragma once
// Resource names in the player's profile storage.
#include <string>
#include <string_view>

namespace xIo {

// The repository name of `name` inside the profile storage ("editor_current.map" ->
// "@/editor_current.map", "/profiles/" -> "@/profiles/"), which every repository function and
// GetStream accept. With mustExist, "" when no such file or folder exists; "" for a refused name.
std::string ProfileResource(std::string_view name, bool mustExist);

}  // namespace xIo
