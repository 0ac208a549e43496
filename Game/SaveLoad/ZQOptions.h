#pragma once
// The game's option set. So far only what switching profiles needs: which set is in force - the
// active profile's "zq_options.set" in its folder, or the defaults - and the call that puts it in
// force. Reading and writing the option values, the presets and the screen-mode confirmation come
// with the options themselves.
#include <string>

namespace Game {

class Profile;

class ZQOptions {
public:
    // The option set of a profile: "@/profiles/<slot>/zq_options.set".
    static std::string ProfileOptionsFile(const Profile& profile);
    // The profile's set is the one in force from now on.
    static void LoadForProfile(const Profile& profile);
    // The defaults are in force (no profile is active).
    static void LoadDefaults();
    // Puts the set in force (cancel: keeps the values in force before).
    static void ApplyChanges(bool cancel);
    // The set in force: a profile's file, or "" for the defaults.
    static const std::string& CurrentSet();
};

}  // namespace Game
