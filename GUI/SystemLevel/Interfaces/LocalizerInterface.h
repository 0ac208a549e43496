#pragma once
// What the interface library needs of the game's localisation. The game registers its localizer
// with GUI::System; until then GUI::EmptyLocalizer answers.
#include <string>

namespace GUI {

class LocalizerInterface {
public:
    virtual ~LocalizerInterface() = default;
    // Replaces a text that is a localisation key ("#uiTitle") by its localized text, in place;
    // true when it did.
    virtual bool Localize(std::string& text) = 0;
};

// Knows no key: every text stays as it is.
class EmptyLocalizer : public LocalizerInterface {
public:
    bool Localize(std::string&) override { return false; }
};

}  // namespace GUI
