/*
 * Hands texts starting with '#' to the localization table; true means only that the table was
 * asked.
 */
#include "Game/guiInterfacesImpl/GUILocalizer.h"

#include "Localization/LocalizerText.h"

namespace Game {

bool GUILocalizer::Localize(std::string& text) {
    if (text.empty() || text[0] != '#' || !m_table) return false;
    m_table->LocalizeInPlace(text);
    return true;
}

}  // namespace Game
