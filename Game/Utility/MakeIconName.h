#pragma once
// The interface's icon name of a goods key: "IMG_" followed by the key.
#include <string>

namespace Game::Ui {

inline std::string MakeIconName(const std::string& key) { return "IMG_" + key; }

}  // namespace Game::Ui
