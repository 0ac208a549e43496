#pragma once
// The console commands of saved games, on the active profile's saves:
//   zqSaveGame NAME        saves the running game under the name (a named save)
//   zqLoadGame NAME        loads the save of that name
//   zqDeleteSave NAME      deletes the campaign save of that name, else the single save
//   zqDumpSavesList        "saves = {", one line per save "\"name\" - (folder)", "}"
//   zqShowAllSaves         one line per save "name - (folder)"
// Without a profile manager the last three do nothing at all; with one but no active profile they
// find and list no saves.
// and of the pictures:
//   zqSaveMinimap          writes the edited map's minimap
//   zqMakeScreenshot       renders a screenshot with the current camera to "dumps/sshot.dds" in
//                          the profile
#include <string>

#include "Game/Utility/ConsoleCommand.h"

namespace Game::SaveLoad {

class eAtom_zqSaveGame : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqLoadGame : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqDeleteSave : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqDumpSavesList : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqShowAllSaves : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqSaveMinimap : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqMakeScreenshot : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

// The disk path "zqMakeScreenshot" writes: "dumps/sshot.dds" in the profile.
std::string ScreenshotDumpPath();

}  // namespace Game::SaveLoad
