#include "Game/SaveLoad/ZQOptions.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Game/SaveLoad/GameSpecificOptions.h"
#include "Game/SaveLoad/SoundOptions.h"
#include "Game/SaveLoad/VideoOptions.h"
#include "Game/user/Profile.h"
#include "Game/user/ProfileManager.h"
#include "StdLibrary/Std/LogStream.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/dda/Service.h"
#include "engine/io/DiskName.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Name.h"
#include "engine/io/ProfileResource.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/platform/ProfileLock.h"

namespace Game {

namespace {

std::unique_ptr<ZQOptions>& Owned() {
    static std::unique_ptr<ZQOptions> instance;
    return instance;
}

ZQOptions*& Current() {
    static ZQOptions* current = nullptr;
    return current;
}

// An object that quit while one of its own handlers ran: out of Instance, freed later.
std::unique_ptr<ZQOptions>& Retired() {
    static std::unique_ptr<ZQOptions> retired;
    return retired;
}

ProfileManager* Profiles() { return ProfileManager::Instance(); }

}  // namespace

ZQOptions::ZQOptions()
    : m_gameSpecific(std::make_unique<GameSpecificOptions>()),
      m_video(std::make_unique<VideoOptions>()),
      m_sound(std::make_unique<SoundOptions>()) {
    SetHandler(EV_QUIT, true);
}

ZQOptions::~ZQOptions() = default;

ZQOptions& ZQOptions::Create() {
    Destroy();
    Owned().reset(new ZQOptions);
    Current() = Owned().get();
    return *Current();
}

ZQOptions* ZQOptions::Instance() { return Current(); }

void ZQOptions::Destroy() {
    Current() = nullptr;
    Owned().reset();
    Retired().reset();
}

std::string ZQOptions::ProfileOptionsFile(const Profile& profile) {
    return xIo::JoinName(profile.Folder(ProfileManager::ProfilesRoot()), "zq_options.set");
}

bool ZQOptions::Load(const std::string& name, bool fromProfile) {
    std::string resource = name;
    bool found = true;
    bool loaded = false;
    if (fromProfile) {
        m_currentFile = name;
        m_fileRefused = false;
        m_writtenPage.reset();
        resource = xIo::ProfileResource(name, false);
        found = !resource.empty();
    }
    if (found) {
        StdLib::LogStream() << "ZQOptions::Load Open file " << resource << std::endl;
        // A profile's file is opened without a look for it first: another run on the same profile
        // folder, making a profile anew in this slot, may delete it at any moment, and one that
        // is gone is the same as one that never was.
        loaded = fromProfile ? xDda::xService::LoadIfPresent(*this, resource, found) : xDda::xService::Load(*this, resource);
    }
    if (!found) {
        LoadWithoutAFile();
        Save();
        return true;
    }
    // A malformed file is refused whole (named in the report). A profile's file that was refused
    // stays as it is on the disk until the player confirms options of his own (ConfirmChanges);
    // meanwhile the profile has the values of one without a file.
    if (!loaded) {
        if (fromProfile) {
            m_fileRefused = true;
            LoadWithoutAFile();
        }
        return false;
    }
    PushLoadedValues();
    m_loaded = true;
    if (fromProfile) m_writtenPage = PageText();
    return true;
}

std::string ZQOptions::PageText() {
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(stream);
        xDda::xService::Store(*this, writer);
        writer.Close();
    }
    return stream.Take();
}

void ZQOptions::PushLoadedValues() {
    static const char* const kPaths[] = {"video/gamma",
                                         "video/texture_quality",
                                         "video/shadow_quality",
                                         "audio/zq_audio/environment",
                                         "audio/zq_audio/voice",
                                         "audio/zq_audio/interface",
                                         "audio/zq_audio/sfx",
                                         "audio/zq_audio/music",
                                         "audio/zq_audio/master",
                                         "game_specific/startup_video",
                                         "game_specific/show_emotions",
                                         "game_specific/auto_pause",
                                         "game_specific/showvalidflagsonly"};
    for (const char* path : kPaths) {
        xDda::eValue value;
        if (Get(path, value)) Set(path, value);
    }
    // The volumes went through unchanged, so the channels are given them here.
    m_sound->ApplyVolumes();
}

void ZQOptions::LoadWithoutAFile() {
    if (m_loaded) {
        Load(kDefaultAudio, false);
    } else {
        LoadDefaults();
    }
}

void ZQOptions::LoadDefaults() {
    Load(kDefaultOptions, false);
    Set("video/screen/resolution", xDda::eValue::Of(m_video->DefaultResolution()));
}

void ZQOptions::LoadForProfile(const Profile& profile) { Load(ProfileOptionsFile(profile), true); }

void ZQOptions::LoadForActiveProfile() {
    ProfileManager* profiles = Profiles();
    if (profiles && profiles->GetProfile().Index() >= 0) LoadForProfile(profiles->GetProfile());
}

bool ZQOptions::Save() {
    if (m_currentFile.empty() || m_fileRefused) return false;
    // Like every write into the profile folder, under its lock: another run may be deleting the
    // profile that holds the file.
    const std::string file = xIo::ProfileResource(m_currentFile, false);
    // Options this run has not changed since it read or wrote the file are not written: another
    // run of the profile may have changed them there meanwhile. That is looked at before the lock,
    // which a run that writes nothing neither waits for nor speaks of.
    std::string page = PageText();
    if (m_writtenPage == page && xIo::xRepository::Exist(file)) return true;
    const xPlatform::ProfileLock lock;
    if (!lock) {
        xConsole::eWriter(xConsole::MODE_ERROR)
            << "Cannot write " << xIo::xRepository::DiskName(file) << ": " << lock.Error() << xConsole::endl;
        return false;
    }
    // The file goes into its profile's folder only while that is there, made with the profile's
    // file: a folder set aside or deleted by another run is not made anew, and one whose profile
    // file could not be written has said why.
    const std::string disk = xIo::xRepository::File(file);
    if (std::error_code error; disk.empty() || !std::filesystem::is_directory(std::filesystem::path(disk).parent_path(), error))
        return false;
    if (!xDda::xService::Store(*this, file)) return false;
    m_writtenPage = std::move(page);
    return true;
}

void ZQOptions::ConfirmChanges() {
    m_fileRefused = false;
    ApplyChanges(false);
}

void ZQOptions::ApplyChanges(bool cancel) {
    eOptions::ApplyChanges(cancel);
    if (cancel) {
        LoadForActiveProfile();
        eOptions::ApplyChanges(false);
    }
    eEvent(EV_OPTIONS_APPLIED, new OptionsAppliedEventData(cancel)).Send();
}

void ZQOptions::HandleEvent(const eEvent& event) {
    if (event.Id() != EV_QUIT) return;
    Save();
    if (ProfileManager* profiles = Profiles()) profiles->Save();
    DropHandlers();
    if (Current() == this) {
        Current() = nullptr;
        Retired() = std::move(Owned());
    }
}

bool ZQOptions::Get(const std::string& path, xDda::eValue& value) { return xDda::xService::Get(path, value); }

bool ZQOptions::Set(const std::string& path, const xDda::eValue& value) { return xDda::xService::Update(path, value); }

float ZQOptions::ClampVolume(float x) { return std::isnan(x) ? 0.0f : std::clamp(x, 0.0f, 1.0f); }

}  // namespace Game
