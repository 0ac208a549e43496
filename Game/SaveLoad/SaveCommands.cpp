/*
 * Carries out the console commands for saved games and their pictures. Each Execute begins with
 * SetErr on its result and returns 0 whatever happens, so the return code says nothing about
 * success. Commands that take a name read it through NameArgument and stop if that fails. Those
 * that search or list saves work on ActiveSaves(), which is null without an active profile.
 */
#include "Game/SaveLoad/SaveCommands.h"

#include <filesystem>

#include "Game/SaveLoad/MiniMap.h"
#include "Game/SaveLoad/SaveEntryPoints.h"
#include "Game/SaveLoad/SaveLoadManager.h"
#include "Game/user/ProfileManager.h"
#include "StdLibrary/Std/StringQuote.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/io/Repository.h"
#include "engine/script/Arguments.h"

namespace Game::SaveLoad {

namespace {

// The save's name, or false after the typed argument's warning.
bool NameArgument(std::string& name, std::span<const xDda::eValue> args) {
    // The name is written only after the argument has been read, so a refused argument leaves the
    // caller's string alone.
    string text;
    if (!xScript::GetStringArgument(text, args[0], "")) return false;
    name = text;
    return true;
}

}  // namespace

std::string ScreenshotDumpPath() { return xIo::xRepository::File("@/dumps/sshot.dds"); }

int eAtom_zqSaveGame::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    std::string name;
    if (!NameArgument(name, args)) return 0;
    if (SaveGame(name, SAVE_METHOD_NAMED)) {
        xConsole::eWriter() << "Saved game " << name << xConsole::endl;
        return 0;
    }
    // A refusal said with its reason (also the one for no active profile) is said once.
    const SaveLoadManager* saves = ActiveSaves();
    // With a saves list, the general message appears only if no reason was given yet. Without one,
    // it appears only when the profile manager is missing too, since a manager without an active
    // profile has already had its own message.
    if (saves ? !saves->RefusalSaid() : !ProfileManager::Instance())
        xConsole::eWriter(xConsole::MODE_ERROR) << "Cannot save game " << name << xConsole::endl;
    return 0;
}

int eAtom_zqLoadGame::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    std::string name;
    if (!NameArgument(name, args)) return 0;
    // This command prints nothing about the outcome itself.
    LoadGameByName(name);
    return 0;
}

int eAtom_zqDeleteSave::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    std::string name;
    if (!NameArgument(name, args)) return 0;
    // A missing manager ends the command silently, while a manager without an active profile goes
    // on to the "not found" message.
    if (!ProfileManager::Instance()) return 0;
    // Without an active profile there is nothing to find.
    SaveLoadManager* saves = ActiveSaves();
    const SaveLoadInfo* found = nullptr;
    if (saves) {
        // The flag picks the kind, campaign saves first. If a campaign save and a single save
        // share a name, one call deletes the campaign save and a second call the single one.
        auto at = saves->FindByName(name, true);
        if (at == saves->end()) at = saves->FindByName(name, false);
        if (at != saves->end()) found = &*at;
    }
    if (!found) {
        // Neither kind has the name: the cause is the missing profile or a save without a name.
        xConsole::eWriter(xConsole::MODE_ERROR) << "Save " << name << " not found" << NotFoundCause(saves, name, false)
                                                << xConsole::endl;
        return 0;
    }
    // A copy is taken because found points into the list that Delete works on, and the record must
    // outlast its entry there.
    const SaveLoadInfo record = *found;
    if (!saves->Delete(record) && !saves->RefusalSaid())
        xConsole::eWriter(xConsole::MODE_ERROR) << "Cannot delete save " << name << xConsole::endl;
    return 0;
}

int eAtom_zqDumpSavesList::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    if (!ProfileManager::Instance()) return 0;
    // Without an active profile the list is empty.
    const SaveLoadManager* saves = ActiveSaves();
    // The frame is printed even when there are no saves, so an empty list still gives "saves = {"
    // and "}".
    xConsole::eWriter(xConsole::MODE_NORMAL) << "saves = {" << xConsole::endl;
    if (saves)
        for (const SaveLoadInfo& save : *saves)
            xConsole::eWriter(xConsole::MODE_NORMAL) << StdLib::QuoteString(save.name) << " - (" << save.folder << ")"
                                                     << xConsole::endl;
    xConsole::eWriter(xConsole::MODE_NORMAL) << "}" << xConsole::endl;
    return 0;
}

int eAtom_zqShowAllSaves::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    const SaveLoadManager* saves = ActiveSaves();
    if (!saves) return 0;  // no active profile, no saves
    for (const SaveLoadInfo& save : *saves)
        xConsole::eWriter(xConsole::MODE_NORMAL) << save.name << " - (" << save.folder << ")" << xConsole::endl;
    return 0;
}

int eAtom_zqSaveMinimap::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    MakeMinimap();
    return 0;
}

int eAtom_zqMakeScreenshot::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    const std::string path = ScreenshotDumpPath();
    if (path.empty()) return 0;
    std::error_code error;
    // The folder may not exist yet. The overload with an error code does not throw, so a failure
    // here does not stop the command and the write is still tried.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    // Passing false selects the player's camera instead of the view from above the map.
    RenderSnapshot(path, false);
    return 0;
}

}  // namespace Game::SaveLoad
