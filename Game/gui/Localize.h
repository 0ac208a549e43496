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

}  // namespace Game::Ui
