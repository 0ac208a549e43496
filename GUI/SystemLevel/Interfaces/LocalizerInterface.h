#pragma once
// What the interface library needs of the game's localisation.
#include <string>

namespace GUI {

class LocalizerInterface {
public:
    virtual ~LocalizerInterface() = default;
    // Replaces a text that is a localisation key ("#uiTitle") by its localized text, in place;
    // true when it did.
    virtual bool Localize(std::string& text) = 0;
};

}  // namespace GUI
