#include "Game/SaveLoad/SaveEntryPoints.h"

#include <algorithm>

#include "Game/SaveLoad/LastSaveNames.h"
#include "Game/SaveLoad/SaveLoadManager.h"
#include "Game/user/ProfileManager.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Format.h"
#include "engine/io/DiskName.h"
#include "engine/io/Sdl/Format.h"
#include "engine/net/Multiplayer.h"
#include "engine/platform/LocalTime.h"

namespace Game::SaveLoad {

SaveLoadManager* ActiveSaves() {
    ProfileManager* manager = ProfileManager::Instance();
    return manager && manager->HasActiveProfile() ? &manager->GetProfile().Saves() : nullptr;
}

std::string NotFoundCause(const SaveLoadManager* saves, const std::string& name, bool campaign) {
    // Saves live in a profile: without an active one (none chosen, or a profile list emptied) no
    // save is listed.
    if (!saves) return ProfileManager::Instance() ? ": no profile is active" : "";
    // A save of the other kind by that name is listed: why it is not the one loaded now.
    if (saves->FindByName(name, !campaign) != saves->end())
        return campaign ? ": a single-game save, loaded only while no campaign runs"
                        : ": a campaign save, loaded only while its campaign runs";
    // A save whose record holds none of its items is listed with no name: it may be the one asked for.
    // The scan's warning, when it gave one, has said so with the file: said once.
    const auto blank = std::find_if(saves->begin(), saves->end(), [](const SaveLoadInfo& save) { return save.blank; });
    if (blank != saves->end() && !saves->BlankSaid(*blank))
        return ": the save info " + xIo::xRepository::DiskName(saves->InfoFile(*blank)) + " holds none of its items, so that save has no name";
    return {};
}

bool SaveGame(const std::string& name, int saveMethod) {
    SaveLoadManager* saves = ActiveSaves();
    // A save needs a profile to go into: without an active one it is refused, and said why.
    if (!saves && ProfileManager::Instance())
        xConsole::eWriter(xConsole::MODE_ERROR) << "Cannot save game " << name << ": no profile is active" << xConsole::endl;
    return saves && saves->Save(name, saveMethod);
}

bool SaveGameLogged(const std::string& name, int saveMethod) {
    const bool saved = SaveGame(name, saveMethod);
    xConsole::eWriter(xConsole::MODE_NORMAL) << "Quick save: " << name << xConsole::endl;
    return saved;
}

std::string MakeTimeStampName() {
    xPlatform::SYSTEMTIME time;
    xPlatform::GetLocalTime(time);
    return format("%02d%02d%02d_%02d-%02d-%02d", int(time.wDay), int(time.wMonth), int(time.wYear) - 2000, int(time.wHour),
                  int(time.wMinute), int(time.wSecond))
        .str();
}

bool QuickSave() { return SaveGameLogged("QuickSave-" + MakeTimeStampName(), SAVE_METHOD_QUICK); }
bool QuickSaveWithTimeStamp() { return QuickSave(); }
bool AutoSave() { return SaveGameLogged("AutoSave-" + MakeTimeStampName(), SAVE_METHOD_AUTO); }

bool LoadGameByName(const std::string& name) {
    // The last save's name comes from the profile, which may hold one of megabytes.
    const std::string shown = xIo::xSdl::QuotedPrefix(name);
    SaveLoadManager* saves = ActiveSaves();
    if (saves && Game::Multiplayer::Initialized()) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Cannot load game " << shown << " in a multiplayer game" << xConsole::endl;
        return false;
    }
    SaveLoadInfo record(RunningCampaign());
    // Without an active profile there are no saves to find.
    if (!saves || saves->FindByName(name, record.isCampaign) == saves->end()) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Save " << shown << " not found" << NotFoundCause(saves, name, record.isCampaign)
                                                << xConsole::endl;
        return false;
    }
    record = *saves->FindByName(name, record.isCampaign);
    const bool loaded = saves->Load(record);
    if (!loaded && !saves->RefusalSaid()) xConsole::eWriter(xConsole::MODE_ERROR) << "Cannot load game " << shown << xConsole::endl;
    return loaded;
}

bool LoadLastSave(bool campaign) {
    return LoadGameByName(campaign ? LastCampaignSaveName().Get() : LastSingleSaveName().Get());
}

bool LoadLastSaveOfCurrentKind() { return LoadLastSave(RunningCampaign() != nullptr); }

}  // namespace Game::SaveLoad
