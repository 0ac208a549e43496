#pragma once
// The capacities of the campaign graph. They are part of the data model: the compiled graph image
// lays out every list with exactly this many slots.
#include <cstdint>

namespace Campaigns {

constexpr int kMaxLevels = 28;
constexpr int kMaxCorpses = 4;
constexpr int kMaxQuestsToComplete = 5;
constexpr int kMaxAssignRules = 10;
constexpr int kMaxSplashImages = 4;
constexpr int kMaxSplashTips = 8;
constexpr int kMaxAnimations = 8;
constexpr int kMaxMovies = 4;
constexpr int kMaxMovieQuests = 20;

}  // namespace Campaigns
