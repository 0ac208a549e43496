/*
 * Starts from the key and replaces it only when the localizer yields text, so tags are stripped
 * from a fallback key too.
 */
#include "Game/Utility/BrowserDisplayText.h"

#include "Game/Utility/Localize.h"
#include "Game/Utility/StripAngleTags.h"
#include "Localization/LocalizerText.h"

namespace Game::TriggerSystem {

string BrowserDisplayText(const string& key) {
    string text = key;
    if (Localization::LocalizerText* localizer = Game::Ui::GlobalLocalizer(); localizer && localizer->HasKey(key)) {
        text.clear();
        localizer->LocalizeKey(key.c_str(), static_cast<int>(key.size()), text);
        // Covers a key that has an entry but localises to nothing.
        if (text.empty()) text = key;
    }
    return Utility::StripAngleTags(std::move(text));
}

}  // namespace Game::TriggerSystem
