/*
 * Localizes texts through one global pointer that is not owned, so the installed localizer must
 * stay alive until it is replaced or set to null. Exceptions of the localizer stop here and go to
 * the console as errors.
 */
#include "Game/Utility/Localize.h"

#include <exception>

#include "Localization/LocalizerText.h"
#include "engine/core/ConsoleWriter.h"

namespace Game::Ui {

namespace {
Localization::LocalizerText* globalLocalizer = nullptr;
}  // namespace

Localization::LocalizerText* GlobalLocalizer() { return globalLocalizer; }
void SetGlobalLocalizer(Localization::LocalizerText* localizer) { globalLocalizer = localizer; }

void Localize(const string& text, string& output) { LocalizeOr(text, text, output); }

void LocalizeOr(const string& text, const string& fallback, string& output) {
    // Cleared before the texts are read, so the output must be a different string from the text
    // and the fallback.
    output.clear();
    if (globalLocalizer) {
        try {
            globalLocalizer->LocalizeText(text, output);
        } catch (const std::exception& error) {
            // Drops a partly written result, so that the fallback below is taken whole.
            output.clear();
            xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
        }
    }
    if (output.empty()) output = fallback;
}

string* LocalizeKey(string& text) {
    if (!globalLocalizer) return &text;
    try {
        globalLocalizer->LocalizeInPlace(text);
    } catch (const std::exception& error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
        // Null tells the caller of the failure, since the text may already be changed.
        return nullptr;
    }
    return &text;
}

bool HasLocalizationKey(const string& key) { return globalLocalizer && globalLocalizer->HasKey(key); }

}  // namespace Game::Ui
