/*
 * Turns five console commands into calls on the process's ProfileManager, which does the list,
 * folder and lock work itself. A command that changes profiles reads its arguments, checks the
 * slot range, then acts and saves, so a rejected argument never reaches the manager. With no
 * manager set, a command with valid arguments does nothing.
 */
#include "Game/user/ProfileCommands.h"

#include "Game/user/ProfileManager.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/script/Arguments.h"

namespace Game {

namespace {

// Fetched at each call because SetInstance can change the pointer; it may be null, so callers test
// it.
ProfileManager* Manager() { return ProfileManager::Instance(); }

// Whether the slot is one of the four; otherwise the command changes nothing, and says so (its
// error line fails it).
bool SlotArgument(const char* command, int slot) {
    if (slot >= 0 && slot < ProfileManager::kSlots) return true;
    xConsole::eWriter(xConsole::MODE_ERROR) << command << ": slot " << slot << " is not one of 0 to " << ProfileManager::kSlots - 1
                                            << xConsole::endl;
    return false;
}

}  // namespace

int eAtom_zqAddProfile::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    int slot = 0;
    // The name is read first, and a failure there leaves the slot unread.
    if (!xScript::GetStringArgument(name, args[0], "1") || !xScript::GetIntArgument(slot, args[1], "2")) return 0;
    if (!SlotArgument("zqAddProfile", slot)) return 0;
    if (ProfileManager* manager = Manager()) {
        // An occupied slot is not refused: its profile is replaced and the old folder removed.
        manager->CreateProfileInSlot(slot, name);
        manager->Save();
    }
    return 0;
}

int eAtom_zqEnumProfiles::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    if (const ProfileManager* manager = Manager())
        for (int slot = 0; slot < ProfileManager::kSlots; ++slot)
            xConsole::eWriter(xConsole::MODE_NORMAL) << "'" << manager->Name(slot) << "'" << xConsole::endl;
    return 0;
}

int eAtom_zqDeleteProfile::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    int slot = 0;
    if (!xScript::GetIntArgument(slot, args[0], "")) return 0;
    if (!SlotArgument("zqDeleteProfile", slot)) return 0;
    if (ProfileManager* manager = Manager()) {
        // A slot that is already free is accepted too: it is cleared and the list written.
        manager->DeleteProfile(slot);
        manager->Save();
    }
    return 0;
}

int eAtom_zqSetActiveProfile::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    int slot = 0;
    if (!xScript::GetIntArgument(slot, args[0], "")) return 0;
    if (!SlotArgument("zqSetActiveProfile", slot)) return 0;
    if (ProfileManager* manager = Manager()) {
        manager->SetActiveProfile(slot);
        // Activation stores the profile being left before it switches, so this later save is what
        // puts the new choice in the list.
        manager->Save();
    }
    return 0;
}

int eAtom_zqGetActiveProfile::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    // The name is empty, printed as '', when no valid slot is active or the active slot is
    // unnamed.
    if (const ProfileManager* manager = Manager())
        xConsole::eWriter(xConsole::MODE_NORMAL) << "'" << manager->ActiveProfileName() << "'" << xConsole::endl;
    return 0;
}

// The slot commands repeat these names in their SlotArgument calls, so rename both together.
void RegisterProfiles() {
    Utility::RegisterConsoleCommand<eAtom_zqAddProfile>("zqAddProfile");
    Utility::RegisterConsoleCommand<eAtom_zqEnumProfiles>("zqEnumProfiles");
    Utility::RegisterConsoleCommand<eAtom_zqDeleteProfile>("zqDeleteProfile");
    Utility::RegisterConsoleCommand<eAtom_zqSetActiveProfile>("zqSetActiveProfile");
    Utility::RegisterConsoleCommand<eAtom_zqGetActiveProfile>("zqGetActiveProfile");
}

}  // namespace Game
