#include "Game/Inventions/Inventions.h"

namespace Game::Inventions {

bool IsInvented(const eTag&, const Building*) { return false; }

}  // namespace Game::Inventions
