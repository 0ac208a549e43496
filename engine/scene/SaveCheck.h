#pragma once
// The check of a saved scene's files before the running scene is closed for them: a save and the
// editor's level copy are the player's files, so one that is damaged must be refused while play
// goes on. The whole text is read (a syntax error anywhere is found), every top-level element must
// be a named block, and each block must be one the load can take:
//   map      blocks of registered scene extenders, "clippers" and "land" there (each written
//            into every map whenever its extender is registered);
//   mission  {entity "<raw id>" <id> ...} with a known definition and an id used once, and blocks
//            of registered scene extenders;
//   state    {clock <ms>}, {random <state> <counter>} and {next_id <id>}, each once and all three
//            there, at most one {animations ...} whose animators are sound, and blocks of
//            registered scene extenders.
// What an extender's block holds is read by the extender at the load, after the check the game
// registered for such a block, if any (SavedBlockChecks.h); a fault found only at the load ends it
// as any bad level does.
#include "engine/scene/SceneFiles.h"

namespace xIo::xSdl {
class eReader;
}

namespace xScene {

// Throws xIo::xSdl::EFormat (file, line, column) at the first fault. `place` is PLACE_MAP,
// PLACE_MISSION or PLACE_STATE; for the state file, `saved` receives its clock, generator, id
// counter and animations.
void CheckSavedFile(xIo::xSdl::eReader& reader, int place, eSavedState* saved = nullptr);

}  // namespace xScene
