#pragma once
// The console warning of a mission-script item given a mission zone that does not exist.
#include <string_view>

namespace Game {

// Writes an error line when the scene's mission zones have no zone of that name: the message
// when it is not empty, else "<item> trigger warning: can't find zone <zone>" in angle brackets.
void WarnMissingMissionZone(std::string_view zone, std::string_view item, std::string_view message);

}  // namespace Game
