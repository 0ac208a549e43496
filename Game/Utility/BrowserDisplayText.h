#pragma once
// What a parameter holding a localisation key shows: the key's localised text (the key itself
// when the localisation has no entry for it, or before one is loaded), markup tags stripped.
#include "engine/core/String.h"

namespace Game::TriggerSystem {

string BrowserDisplayText(const string& key);

}  // namespace Game::TriggerSystem
