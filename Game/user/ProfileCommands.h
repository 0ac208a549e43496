#pragma once
// The console commands of profiles, on the application's profile manager:
//   zqAddProfile NAME SLOT   a new profile in the slot (0 to 3), made active; then saves
//   zqEnumProfiles           the four slots' names, one a line, in single quotes ('' for a free one)
//   zqDeleteProfile SLOT     deletes the slot's profile with its saves; then saves
//   zqSetActiveProfile SLOT  activates the slot's profile; then saves
//   zqGetActiveProfile       the active profile's name in single quotes
// An argument of the wrong type gives the typed argument's warning and changes nothing; a slot
// outside 0 to 3 changes nothing either and fails the command ("<command>: slot 9 is not one of 0
// to 3").
#include "Game/Utility/ConsoleCommand.h"

namespace Game {

class eAtom_zqAddProfile : public Utility::eConsoleCommand<2> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqEnumProfiles : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqDeleteProfile : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqSetActiveProfile : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqGetActiveProfile : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

// The profile commands. Once per process (again changes nothing).
void RegisterProfiles();

}  // namespace Game
