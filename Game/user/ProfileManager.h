#pragma once
// The players' profiles: up to four names in fixed slots and the one loaded profile, the active
// one. The list file "profiles.list" in the profile storage's "profiles/" folder holds an item
// "profile" (slot, name) for each of the four slots in order and "active" (the active slot, -1
// for none); each profile lives in the folder of its slot (Profile.h).
//
// The application makes the one manager at start-up; the start-up loads it, the interface and
// the console add, delete and switch profiles, and the exit saves it. Their callers call Save for
// the profile's own file.
//
// Another run of the game may share the profile folder and change the list meanwhile. Every write
// of the list holds the profile folder's lock (engine/platform/ProfileLock.h), reads the list
// again and keeps what the disk holds for every slot this run has not changed itself, so a profile
// that another run added or deleted is kept so; adding, creating and deleting a profile write the
// list at once, before the lock is let go, so that a run adding a profile at the same time sees the
// slot taken. The active slot is written as this run has it only when this run chose it (chose,
// added or created a profile) since it read or wrote the list; otherwise the list keeps the one on
// the disk, which another run may have chosen meanwhile (an active slot left without a profile
// becomes none). A profile that another run has deleted or replaced since this run read or wrote
// it (told by its folder, not by the profile's name, which a profile made anew may share), or whose
// slot another run has emptied or given to another profile, is not written back over; that is said
// (and Save fails) only when this run has changed the profile since it read or wrote it, as only
// then is something lost. A profile's file that another run of the same profile has written
// meanwhile is written with this run's changes onto that run's (Profile::StoreOver), so that
// neither run's progress is lost. A run that cannot have the lock writes nothing and says why.
//
// A save is written into the active profile, and loaded or deleted from it, only while that
// profile is still there as this run activated it: under the lock, the list on the disk must still
// name it in its slot, and its folder must be the one this run loaded it from (not one another run
// deleted and made anew, under the same name too). Otherwise the save, load or delete is refused
// with that reason and nothing is touched; see ProfileRefusal.
//
// The list is the player's: a list that cannot be read is reported naming its file, line and
// column and left as it is - Save does not write it - until a profile is added, created or
// deleted. An empty list is read as four free slots with none active, and said in a warning: the
// folders of the profiles it named are then set aside by the profile next made in their slots
// (MoveUnlistedAside).
#include <optional>
#include <string>
#include <string_view>

#include "Game/user/Profile.h"
#include "StdLibrary/Std/StackArray.h"

namespace xPlatform {
class ProfileLock;
}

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
    // The active profile's saves call back into this manager before every save: it is neither
    // copied nor moved.
    ProfileManager(const ProfileManager&) = delete;
    ProfileManager& operator=(const ProfileManager&) = delete;

    // Reads the items of a list file into the slots' names and the active slot (-1 for none).
    // Other keys are passed over. Broken text, "active" or a slot's "profile" given twice and a
    // stray token throw xIo::xSdl::EFormat naming the file, line and column. A slot outside
    // 0 to 3 (of a profile or the active one) is not taken: the answer names each such item with
    // its place, "" when there is none.
    static std::string ReadList(xIo::xSdl::eReader& reader, std::string (&names)[kSlots], int& active);

    // Reads the list and activates the stored active profile; false when there is no list, no
    // valid active slot in it, or it was refused. What a run killed during a delete or replace left
    // is finished or undone first (FinishSetAside).
    bool Load();
    // Writes the list (with the other runs' changes, see above) and the active profile's file
    // (none without an active profile, nor for one another run replaced); neither is written where
    // the disk holds it already, and when neither is to be written the lock is not even taken, so
    // a run that changed nothing neither waits for another run's lock nor says anything of it. False when something was not written: the list, the profile's
    // file, or changes to a profile another run replaced (lost for good: xIo::WriteLostIsNews).
    bool Save();
    // Steps that together make one change of the profile (a campaign level's win, then its lord
    // and crown) are written together: from HoldSaves on, Save writes nothing and only notes that
    // it was asked; ReleaseSaves then saves once when it was (Save's answer; true when it was not).
    // A run killed between the steps leaves the profile as it was before the first.
    void HoldSaves() { m_savesHeld = true; }
    bool ReleaseSaves();
    bool SavesHeld() const { return m_savesHeld; }

    // A new profile in the first free slot, made active; the list is written. False (nothing
    // changed) when all four are taken.
    bool AddProfile(const std::string& name);
    // A new profile in that slot, replacing what was there, made active; the list is written (a
    // slot outside 0 to 3 does nothing). A profile the slot held is deleted with its saves and
    // progress, which is said on the console; see DeleteProfile for how.
    void CreateProfileInSlot(int slot, const std::string& name);
    // Deletes the slot's profile folder with its saves; the active profile is reset. The list is
    // written. The profile goes whole or stays whole, a run killed at any point included: its
    // folder first leaves the slot in one rename ("<slot>.<mark>.aside~" beside the slots), then
    // the list is written without it (or with the profile replacing it), and only then is the
    // folder removed. A folder that cannot be moved, or a list that cannot be written, refuses the
    // delete or replace with the reason, and nothing is changed. What of the folder cannot be
    // removed is moved to "<slot>.unlisted" (as MoveUnlistedAside does), out of every slot, and
    // said with its path and the system's reason; the run's exit code tells it. A run killed on the
    // way is finished or undone at the next start, or by the next run that holds the lock
    // (SettleSetAside), which also says a move out of the slot the killed run did not live to say.
    void DeleteProfile(int slot);
    bool DeleteProfileByName(const std::string& name);
    // Saves the list and the profile being left (the active one too when it is chosen again, so
    // that its reload keeps what this run changed), then loads the slot's profile and its option
    // set (a slot outside 0 to 3 does nothing).
    void SetActiveProfile(int slot);
    bool SetActiveProfileByName(const std::string& name);
    bool ActivateFirstProfile();

    // With the profile folder's lock held (taken here, or already the caller's): the active profile
    // takes what another run of it has stored in its file since this run last read or wrote it, this
    // run's own changes since then written onto that as Save writes them (Profile::StoreOver). A
    // choice made next - the campaign menu's continue or new campaign - is so made on the profile as
    // the disk holds it. A profile another run has deleted or replaced is left as this run has it.
    // False when the lock could not be had (the write that follows says so) or the file could not
    // be read or written (said why).
    bool TakeStoredProfile();

    // With the profile folder's lock held: why the saves in the active profile's folder are not
    // this run's to write, load or delete, "" when they are: no profile is active; the list on the
    // disk no longer names the profile this run activated in its slot, or cannot be read; or the
    // profile's folder is no longer the one this run loaded it from ("the profile Bob was deleted
    // or replaced by another run"), or cannot be written (then that is the reason given).
    std::string ProfileRefusal() const;
    // With the lock held, before a save: in a campaign (its name given) whose entry the profile
    // lacks or has with the null id, the entry is added or given a fresh id and the profile saved,
    // so the save carries its id; why the save is refused when the profile cannot take it or be
    // written, else "".
    std::string CampaignEntryRefusal(std::string_view campaign);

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
    // SetActiveProfile; the active profile is stored before its reload only with `storeActive`
    // (Load takes it as its file holds it). A profile whose file is missing is written anew under
    // the lock, once what a run that did not end set aside is settled (SettleSetAside), the look
    // for the file made again there: a file found at a first look without the lock may be gone by
    // its read, its folder set aside by another run meanwhile. Without the lock, or while the
    // profile's own folder stays set aside because it could not go back, it is not made active,
    // which is said in one line with the reason: false, nothing written. A file that cannot be
    // written is said once with the folder and the system's reason; the profile is then active in
    // this run only. Without `storeLeft` the profile being left is not stored (the caller has).
    bool Activate(int slot, bool storeActive, bool storeLeft = true);
    // For Activate, the slot's file missing: the lock taken into `lock` (unless held there
    // already) and what is set aside settled. False, said in one line, when the lock cannot be had
    // or the slot's listed profile stays set aside.
    bool ReadyToMake(int slot, const std::string& file, std::optional<xPlatform::ProfileLock>& lock);
    // Why the active profile's file cannot be written, from the failure of its write ("<file>:
    // <why>"): the folder that refuses files and the system's reason, where the folder is the cause.
    std::string UnwrittenCause(const std::string& failure) const;
    // With the lock held, for Save: the changes of a profile kept in this run only (its file could
    // not be made, and nothing is in its slot since) written now, or said once with their real
    // cause. False when they are not stored.
    bool StoreKeptProfile();
    // Whether the active profile is kept in this run only and its slot still holds nothing of
    // another's: its list entry as this run made it, no folder in the slot, nothing of it set aside.
    bool KeptInThisRunOnly() const;
    // The first slot of exactly that name, or -1.
    int FindSlot(const std::string& name) const;
    // Whether the lock is held; otherwise says that the list cannot be written, and why.
    static bool Locked(const xPlatform::ProfileLock& lock);
    // With the lock held: the names the list on the disk has for the slots this run has not changed
    // since it read or wrote the list, and its active slot. A list that cannot be read changes no
    // name, and the active slot written next is then this run's.
    void MergeStoredList();
    // With the lock held: writes the list, unless it is kept as it is (ListRefused, ListKept) or the
    // disk holds it already as it would be written. A failure is said, or, with `failure` given,
    // left there ("<file>: <why>") for the caller to say; `quiet` counts it as said
    // (xIo::WriteFailureIsNews) without saying it.
    bool WriteList(std::string* failure = nullptr, bool quiet = false);
    // Whether the list is kept as it is or the disk holds it as it would be written (then taken as
    // written, ListStored): looked at without the lock too.
    bool ListAsOnDisk();
    void ListStored();
    // Whether Save would write nothing of the active profile's file and say nothing of it.
    bool ProfileAsOnDisk() const;
    // With the lock held: a named profile put into a free slot and made active, the list written.
    void MakeInFreeSlot(int slot, const std::string& name);
    // The list's items: a "profile" a slot and "active".
    void WriteListItems(xIo::xSdl::eWriter& writer) const;
    // The active slot the list is to say (see above): the active profile's slot, even with an
    // empty name, once this run chose it.
    int ListedActive() const;
    // Profile::StoreOver; the campaigns of the application whose manager this is then take what it
    // brought into the statistics from the other run's file (CampaignsManager::TakeStoredProgress).
    bool StoreProfileOver(const std::string& root);
    // Empties a slot that names no profile (AddProfile, DeleteProfile of a free slot), without
    // the lock and the list's write.
    void ClearSlot(int slot);
    // With the lock held: the slot's folder moved out of its place in one rename, to
    // "<slot>.<mark>.aside~" beside the slots (the mark a hash of the profile's name, then ".2" and
    // on when taken) in `aside` - "" when the slot has no folder. False, said as the refusal of
    // the action ("delete", "replace"), when it cannot be moved: nothing changed.
    bool SetAside(int slot, std::string_view action, std::string& aside);
    // With the lock held, the slot's folder set aside: the list written with `name` in the slot
    // ("" for none). When it cannot be written the folder goes back and the action is refused,
    // said with the reason: false, nothing changed.
    bool ListWithout(int slot, const std::string& name, std::string_view action, const std::string& aside);
    // The slot's profile gone from this run: reset when it was the active one (its folder set
    // aside, nothing of it is deleted or written now); the slot's event sent.
    void ForgetSlot(int slot);
    // Removes a folder set aside from the slot; what of it cannot be removed is moved to
    // "<slot>.unlisted" and said once, with its path and the system's reason, each file named at
    // its place there. False when something is left; that stands as a failed write to the end of
    // the run (xIo::WriteFailureIsNews: the exit code tells it), unless a later settling of the
    // run removes what stayed set aside (said then).
    bool RemoveSetAside(int slot, const std::string& aside, const std::string& name);
    // At the start: SettleSetAside, with the lock taken only when something is set aside or a move
    // out of a slot is unsaid. A start that cannot have the lock leaves it as it is and says so:
    // the lock's refusal, "" otherwise. What stays set aside is said once the start has activated
    // its profile (SayStuck).
    std::string FinishSetAside();
    // With the lock held (the start, a profile's file made anew, a profile added, made, deleted):
    // what a run that did not end set aside during a delete or replace - any folder set aside but
    // this run's own under way - is settled. While the list still names its profile there (by the
    // mark of its name) it is never removed: it goes back into its slot when the slot holds no
    // files (empty folders there are removed first), and is otherwise kept out of every slot in
    // "<slot>.unlisted" and said once with its path. Once the list names another profile or none,
    // it is removed. A list that cannot be read puts it back into a free slot and removes nothing.
    // What killed deletes of saves left aside is removed, and a move out of a slot that a run
    // killed before it said so is said (and finished). Nothing else is touched.
    // A listed profile's folder that cannot go back (its rename fails, or the empty folders in its
    // slot cannot be removed) stays set aside, for a later settling to try again: noted for the
    // slot (m_stuck), said by SayStuck, and standing as a failed write to the end of the run unless
    // a later settling of the run puts it where it belongs (said then, with where it went).
    void SettleSetAside();
    // SettleSetAside, then SayStuck.
    void Settle();
    // Says, once in the run, each listed profile's folder the last settling left set aside, with
    // its path and the system's reason - but the one of `activating`, whose refusal Activate says.
    void SayStuck(int activating = -1);
    // With the lock held, before a profile of that name is made in the slot: when the name is not
    // empty, the list names no profile in the slot and its folder holds files (left by a profile
    // made in the free slot, or by one whose list is gone), the folder is moved aside to
    // "<slot>.unlisted" beside it ("<slot>.unlisted.2" and on when taken), said once on the
    // console, so that the new profile neither inherits nor deletes them. False when they cannot
    // be moved (said why): the profile is not made.
    bool MoveUnlistedAside(int slot, const std::string& name);
    // "the profile Bob", or "the profile of slot 3" for one without a name.
    std::string ActiveProfileTitle() const;

    StackArray<std::string, kSlots> m_names;
    bool m_changed[kSlots] = {};  // slots this run has changed since the list was read or written
    bool m_activeChosen = false;  // this run chose its active slot since the list was read or written
    int m_storedActive = -1;      // the active slot of the list as last read
    bool m_storedRead = false;    // whether there was a list to read it from
    std::string m_activeName;     // the name of the active profile when it was loaded
    Profile m_profile;
    bool m_listRefused = false;
    bool m_listKept = false;
    SaidOnce m_listSaid;  // the fault of the list said last
    // Says a fault of the list on the console, unless it was the one said last.
    void SayOfList(const std::string& line);
    bool m_emptyListSaid = false;  // the list read last was empty, and that was said
    bool m_savesHeld = false;      // HoldSaves is on
    std::string m_lockBusy;        // during Load: why the start could not settle what is set aside
    bool m_profileUnwritten = false;  // the active profile is kept in this run only: its file could not be made
    std::string m_unwrittenCause;     // why, as UnwrittenCause gives it
    SaidOnce m_keptSaid;              // the loss of a change of such a profile, said last
    // A listed profile's folder the last settling left set aside, by slot: the folder and why.
    struct eStuck {
        std::string folder;
        std::string why;
    };
    eStuck m_stuck[kSlots];
    SaidOnce m_setAsideSaid;          // a folder set aside left as it is, said last
    SaidOnce m_activationSaid;        // an activation refused for the lock, said last
    bool m_saveAsked = false;      // Save was asked for while it was
};

}  // namespace Game
