#pragma once
// Checks the game registers for what its own saved blocks hold, so that a player's save the game
// could not load is refused before the running scene is closed for it (SaveCheck.h), not half way
// through the load. A check is handed the reader inside the block, after the block's name, reads
// what it needs and throws xIo::xSdl::EFormat (reader.Fail) at a fault. Scene extender blocks of
// the save's files are checked by the extender's name; extender blocks inside an entity block by
// the entity extender's name. Names are compared without regard to case; registering a name again
// replaces its check.
//
//     xScene::RegisterSceneBlockCheck("kingdoms", &Game::Kingdoms::CheckSavedBlock);
#include <string_view>

namespace xIo::xSdl {
class eReader;
}

namespace xScene {

using eBlockCheck = void (*)(xIo::xSdl::eReader& reader);

void RegisterSceneBlockCheck(std::string_view extender, eBlockCheck check);
void RegisterEntityBlockCheck(std::string_view extender, eBlockCheck check);
// The check of a block of that name, or null.
eBlockCheck FindSceneBlockCheck(std::string_view extender);
eBlockCheck FindEntityBlockCheck(std::string_view extender);

}  // namespace xScene
