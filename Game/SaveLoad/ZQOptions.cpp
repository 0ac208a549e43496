#include "Game/SaveLoad/ZQOptions.h"

#include "Game/user/Profile.h"
#include "Game/user/ProfileManager.h"
#include "engine/io/Name.h"

namespace Game {

namespace {
std::string& Current() {
    static std::string set;
    return set;
}
}  // namespace

std::string ZQOptions::ProfileOptionsFile(const Profile& profile) {
    return xIo::JoinName(profile.Folder(ProfileManager::ProfileRoot()), "zq_options.set");
}

void ZQOptions::LoadForProfile(const Profile& profile) { Current() = ProfileOptionsFile(profile); }

void ZQOptions::LoadDefaults() { Current().clear(); }

void ZQOptions::ApplyChanges(bool) {}

const std::string& ZQOptions::CurrentSet() { return Current(); }

}  // namespace Game
