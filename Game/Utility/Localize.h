#pragma once
// The interface's localisation of texts through the global localizer, which the interface's
// start-up loads and installs.
#include "engine/core/String.h"

namespace Localization {
class LocalizerText;
}

namespace Game::Ui {

// The localizer the interface uses (not owned), or null before one is installed.
Localization::LocalizerText* GlobalLocalizer();
void SetGlobalLocalizer(Localization::LocalizerText* localizer);

// Replaces every localisation reference ("#" and a key) of the text into `output`. An exception
// is written to the console and leaves the output empty; an empty output then takes the text as
// it is (so does a missing localizer).
void Localize(const string& text, string& output);
// The same with another text to take when the output is empty.
void LocalizeOr(const string& text, const string& fallback, string& output);
// Replaces the references of the text in place and answers it; an exception is written to the
// console and answers null (the text may then be partly replaced). Without a localizer the text
// stays as it is.
string* LocalizeKey(string& text);
// Whether the localizer holds the key exactly as given (false without a localizer).
bool HasLocalizationKey(const string& key);

}  // namespace Game::Ui
