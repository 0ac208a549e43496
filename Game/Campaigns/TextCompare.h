#pragma once
// Level names typed by players and designers are matched without regard to case. Only A-Z and
// a-z fold: the system sets no locale and UTF-8 bytes must compare as they are.
#include <string_view>

namespace Campaigns {

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace Campaigns
