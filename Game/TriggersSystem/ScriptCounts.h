#pragma once
// The counts the counting tests of the mission scripts compare, measured afresh on each call:
//   class count   the kingdom's buildings whose type is the class name, plus the units the unit
//                 observer lists for the kingdom that carry the class tag;
//   raw count     the kingdom's buildings of the type, plus its listed units of the type;
//   living tagged every entity carrying the tag that is not a unit, and every unit carrying it
//                 whose death extender says alive (a unit without one is not counted).
// A building is the kingdom's when its nationality has that fatherland. Type names compare as raw
// ids (lower case, '/' for '\'). A kingdom no kingdom has owns nothing: the counts are 0.
#include "engine/core/String.h"

namespace Game::TriggerSystem {

float ClassCount(const string& kingdom, const string& entityClass);
float RawCount(const string& kingdom, const string& raw);
int LivingTagCount(const string& tag);

}  // namespace Game::TriggerSystem
