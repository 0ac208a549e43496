#pragma once
// The kingdoms' inventions: which inventions a kingdom has made. So far no invention is ever made,
// so every good that waits for one stays unavailable until the research of inventions is played.
#include "engine/core/Tag.h"

namespace Game {
class Building;
}

namespace Game::Inventions {

// Whether the invention is made for the building's kingdom (the building may be null).
bool IsInvented(const eTag& invention, const Building* building);

}  // namespace Game::Inventions
