#pragma once
// Display texts of localisation keys drop their markup: every run from a "<" to the next ">"
// after it goes, again and again while such a run is left. A ">" with no "<" before it stays.
#include "engine/core/String.h"

namespace Utility {

string StripAngleTags(string text);

}  // namespace Utility
