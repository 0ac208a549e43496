#pragma once
// The two motives a unit's everyday life alternates between, by index and by name:
// 0 "work", 1 "relaxation"; 2 means none.
#include <string_view>

namespace Game::AI {

enum MotiveType : int { MOTIVE_WORK = 0, MOTIVE_RELAXATION = 1, MOTIVE_NONE = 2 };
inline constexpr int MOTIVE_COUNT = 2;

// "work", "relaxation"; "" for any other index.
const char* MotiveName(int motive);
// The motive of that name; MOTIVE_NONE for any other name.
MotiveType MotiveByName(std::string_view name);

}  // namespace Game::AI
