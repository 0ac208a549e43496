#pragma once
// The localizer the game registers with the interface library ("ZQ_Localizer"): a text that
// begins with '#' has every key written in it replaced through the game's localization table.
#include "GUI/SystemLevel/Interfaces/LocalizerInterface.h"

namespace Localization {
class LocalizerText;
}

namespace Game {

class GUILocalizer : public GUI::LocalizerInterface {
public:
    // The table is not owned.
    explicit GUILocalizer(Localization::LocalizerText* table) : m_table(table) {}
    // False, the text unchanged, for an empty text, one not beginning with '#', or no table.
    bool Localize(std::string& text) override;

private:
    Localization::LocalizerText* m_table;
};

}  // namespace Game
