#include "engine/net/UserAction.h"

namespace Game {

// An action without fields writes and reads nothing.
void UserAction::Load(xIo::xSdl::eReader&) {}
void UserAction::Save(xIo::xSdl::eWriter&) {}

}  // namespace Game
