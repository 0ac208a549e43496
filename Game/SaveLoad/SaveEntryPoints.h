#pragma once
// The game's save and load entry points, over the active profile of the application's profile
// manager: named, quick and automatic saves, loading by name and loading the last save.
#include <string>

namespace Game::SaveLoad {

class SaveLoadManager;

// The active profile's saves; null without a profile manager or an active profile (saves live in
// a profile's folder: without one there is no place for them). The entry points and commands
// treat a missing list as an empty one: nothing is found, listed or saved.
SaveLoadManager* ActiveSaves();

// Saves the running game in the active profile; false when the save failed, or without an active
// profile ("Cannot save game <name>: no profile is active" on the console).
bool SaveGame(const std::string& name, int saveMethod);
// SaveGame, then the console line "Quick save: <name>", whatever the method and the result.
bool SaveGameLogged(const std::string& name, int saveMethod);
// "QuickSave-" + MakeTimeStampName (save method 1), "AutoSave-" + ... (save method 0).
bool QuickSave();
bool QuickSaveWithTimeStamp();
bool AutoSave();
// The local time as "ddmmyy_hh-mm-ss": 7 March 2009, 14:05:09 is "070309_14-05-09".
std::string MakeTimeStampName();

// Why no save of the name and kind is found in the saves (null without an active profile), as
// the end of the line "Save <name> not found": ": no profile is active"; ": a campaign save,
// loaded only while its campaign runs" (or a single-game save while a campaign runs) when a save
// of the other kind has the name; the save info of a save listed with no name (it holds none of
// its items), which may be the one asked for, unless the scan's warning named it in this run;
// else "".
std::string NotFoundCause(const SaveLoadManager* saves, const std::string& name, bool campaign);

// Loads the save of that name and of the kind a game made now would have (a campaign save while
// a campaign runs). "Save <name> not found" with its cause (NotFoundCause) or "Cannot load game
// <name>" (once, with the reason when the saves gave one) on the console when it cannot. Refused
// in a multiplayer game: a load on one peer would part it from the others.
bool LoadGameByName(const std::string& name);
// The last campaign save, or the last single save.
bool LoadLastSave(bool campaign);
bool LoadLastSaveOfCurrentKind();

}  // namespace Game::SaveLoad
