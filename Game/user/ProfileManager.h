#pragma once
// The players' profiles: up to four names in fixed slots and the one loaded profile, the active
// one. The list file "profiles.list" in the profile storage's "profiles/" folder holds an item
// "profile" (slot, name) for each of the four slots in order and "active" (the active slot, -1
// for none); each profile lives in the folder of its slot (Profile.h).
//
// The application makes the one manager at start-up; the start-up loads it, the interface and
// the console add, delete and switch profiles, and the exit saves it. The changing operations do
// not save by themselves (except where said); their callers call Save.
//
// The list is the player's: a list that cannot be read is reported naming its file, line and
// column and left as it is - Save does not write it - until a profile is added, created or
// deleted.
#include <string>

#include "Game/user/Profile.h"
#include "StdLibrary/Std/StackArray.h"

namespace Game {

class ProfileManager {
public:
    static constexpr int kSlots = 4;
    // Sent when a slot was deleted, or a profile added or created in one: the slot (an int), or
    // for AddProfile the new name (a string).
    static constexpr int EV_SLOTS_CHANGED = 7000068;

    // "/profiles/", the folder of the profiles.
    static const std::string& ProfilesRoot();
    // That folder in the player's profile storage ("@/profiles/").
    static std::string ProfileRoot();
    // "@/profiles/profiles.list".
    static std::string ListFileName();
    // The folder of a slot in the profile storage ("@/profiles/2/").
    static std::string SlotFolder(int slot);

    // The application's manager, installed while it lives; null before and after (and in tests that
    // make their own).
    static ProfileManager* Instance();
    static void SetInstance(ProfileManager* manager);

    ProfileManager();

    // Reads the items of a list file into the slots' names and the active slot (-1 for none).
    // Broken text, a key the list does not have and a stray token throw xIo::xSdl::EFormat
    // naming the file, line and column. A slot outside 0 to 3 (of a profile or the active one) is
    // not taken: the answer names each such item with its place, "" when there is none.
    static std::string ReadList(xIo::xSdl::eReader& reader, std::string (&names)[kSlots], int& active);

    // Reads the list and activates the stored active profile; false when there is no list, no
    // valid active slot in it, or it was refused.
    bool Load();
    // Writes the list and the active profile's file (none without an active profile). False when
    // something was not written.
    bool Save();

    // A new profile in the first free slot, made active; false (nothing changed) when all four
    // are taken.
    bool AddProfile(const std::string& name);
    // A new profile in that slot, replacing what was there, made active (a slot outside 0 to 3
    // does nothing).
    void CreateProfileInSlot(int slot, const std::string& name);
    // Deletes the slot's profile folder with its saves; the active profile is reset first.
    void DeleteProfile(int slot);
    bool DeleteProfileByName(const std::string& name);
    // Saves the list and the profile being left, then loads the slot's profile and its option
    // set (a slot outside 0 to 3 does nothing).
    void SetActiveProfile(int slot);
    bool SetActiveProfileByName(const std::string& name);
    bool ActivateFirstProfile();

    // The active slot's name, "" without one.
    std::string ActiveProfileName() const;
    bool HasActiveProfile() const { return ValidSlot(m_profile.Index()); }
    // The localized "#uiNewProfile_name_default", looked up once.
    static const std::string& DefaultProfileName();

    const std::string& Name(int slot) const { return m_names[slot]; }
    Profile& GetProfile() { return m_profile; }
    const Profile& GetProfile() const { return m_profile; }
    bool ListRefused() const { return m_listRefused; }
    // The list was read but held a slot outside 0 to 3: it is not written back until the player
    // chooses, creates or deletes a profile.
    bool ListKept() const { return m_listKept; }

private:
    static bool ValidSlot(int slot) { return slot >= 0 && slot < kSlots; }
    // The first slot of exactly that name, or -1.
    int FindSlot(const std::string& name) const;

    StackArray<std::string, kSlots> m_names;
    Profile m_profile;
    bool m_listRefused = false;
    bool m_listKept = false;
};

}  // namespace Game
