#pragma once
// The upgrade level a model's bone belongs to: the digit after the first "_l" of its name
// ("attack_p_l1" is level 1); 0 when there is no "_l" or no digit follows it.
#include <string_view>

namespace Game {

int ParseLevelSuffix(std::string_view name);

}  // namespace Game
