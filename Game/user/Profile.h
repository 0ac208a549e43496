#pragma once
// The active player's profile: the slot it lives in, the campaign progress, the online account,
// and the saved games. Everything of a profile lives in its own folder of the player's profile
// storage, named by the slot number: "@/profiles/2/" holds "2.profile", the option set and the
// folder "saves".
//
// The profile file "<slot>.profile" holds, in this order: "version" 1; the blocks "campaigns"
// (the campaign statistics), "single_missions" and "multiplayer_missions" (empty), "gamespy"
// ("nick", "email") and "last_saves" ("single", "campaign").
//
// A profile file is the player's: one that cannot be read (broken text, a value of the wrong
// type, a key given twice, more level states than fit) is reported naming its file, line and column,
// and is then left as it is on the disk - this profile's Store writes nothing - until the profile
// is deleted.
#include <memory>
#include <optional>
#include <string>

#include "Game/SaveLoad/SaveLoadManager.h"
#include "Game/user/CampaignStatistics.h"
#include "Game/user/ProfileMerge.h"
#include "Game/user/SaidOnce.h"

namespace xPlatform {
class HeldFolder;
}

namespace Game {

class Profile {
public:
    static constexpr int kVersion = 1;
    // Sent when a missing profile file was written.
    static constexpr int EV_PROFILE_CREATED = 7000070;

    // "<index>/" and "<index>.profile".
    static std::string ProfileFolder(int index);
    static std::string ProfileFileName(int index);

    int Index() const { return m_index; }
    void SetIndex(int index) { m_index = index; }

    CampaignStatistics& Statistics() { return m_statistics; }
    const CampaignStatistics& Statistics() const { return m_statistics; }
    SaveLoad::SaveLoadManager& Saves() { return m_saves; }
    const SaveLoad::SaveLoadManager& Saves() const { return m_saves; }

    // This profile's folder under the profile root ("@/profiles/" joined with "2/").
    std::string Folder(const std::string& profileRoot) const;
    std::string FileName(const std::string& profileRoot) const;

    // Writes the profile file; one the disk holds already as it would be written is left as it is
    // (true, nothing written). False when it was not written: the file could not be read when
    // the profile was loaded, or the write failed (the old file then stays; said once, naming the
    // folder and the system's reason, while it fails for that reason: xIo::WriteFailureIsNews).
    // With `failure` given, a failed write is not said but left there ("<file>: <why>") for the
    // caller to say. A folder the write made for the file is not left behind by a failed write.
    bool Store(const std::string& profileRoot, std::string* failure = nullptr) const;
    // What Load found: the file read (or, missing, made from the current state), refused, or
    // missing and not to be made.
    enum class eLoaded { READ, REFUSED, MISSING };
    // Reads the profile file, or writes it from the current state when it is missing and `make`
    // is given (event 7000070 once written: a profile made while another was active has that one's
    // account and last save names); then lists the profile's saves. REFUSED when the file was
    // refused (reported, unless this is the file, unchanged, whose refusal was said last). Without
    // `make`, a missing file is MISSING and nothing changes: only a caller holding the profile
    // folder's lock, with what other runs set aside settled, may make it, since its folder may be
    // set aside by another run's delete or replace at that moment. With `unwritten` given, a
    // missing file that cannot be written is left there for the caller to say (Store's `failure`).
    eLoaded Load(const std::string& profileRoot, bool make, std::string* unwritten = nullptr);
    // Whether Store would write nothing: the file on the disk is the one this run last read or
    // wrote, and holds the profile as it is (a file refused or of a newer version counts as not).
    bool AsOnDisk(const std::string& profileRoot) const;
    // Store, when another run of this profile has written its file since this run last read or
    // wrote it: this run's changes since then are written onto that run's file (ProfileMerge.h),
    // and the profile is then what was written. A file on the disk that cannot be read is left as
    // it is (said once while it stays so, false); one of a newer version too (as Store keeps one read at the start).
    bool StoreOver(const std::string& profileRoot);
    // Writes the items of a profile file.
    void StoreTo(xIo::xSdl::eWriter& writer) const;
    // Reads the items of a profile file (the whole data at the top level). A "version" above 1
    // is reported ("Newer version!", naming the file and line; by Load only when the file is not
    // the one it said so of last) and read anyway (Newer). The items this game does not know,
    // in the profile and in its blocks, and an older game's "player" block are passed over. Broken
    // text, a key given twice in its block (but the items of a list: campaigns, levels, lords,
    // crowns, a lord's actions, items and perks, a crown's missions) and a float that is no finite
    // number throw xIo::xSdl::EFormat naming the file, line and column (and the block, for a key
    // twice and such a float), and nothing changes.
    void LoadFrom(xIo::xSdl::eReader& reader);
    // Index -1, the campaign progress and the mission results cleared; with saves, every saved
    // game deleted. The account and the last save names stay (they are global).
    void Reset(bool withSaves);
    // Whether the profile differs from its file as this run last read (Load) or wrote it (Store):
    // what writing it now would add. A file that was refused or is of a newer version counts as
    // read as the profile then was.
    bool Changed() const;
    // Whether the file on the disk is no longer the one this run last read or wrote (Load, Store):
    // another run has written, replaced or deleted it since. A file that was missing then and
    // still is counts as the same.
    bool WrittenElsewhere(const std::string& profileRoot) const;
    // Whether the profile's folder is still the one this run loaded the profile from (Load) or
    // first wrote it to (Store): false once another run has deleted the profile, deleted it and
    // made a profile anew in its slot (under the same name too), or while no folder is known.
    bool InItsFolder(const std::string& profileRoot) const;
    // Whether another run has deleted the profile or made another in its place since this run
    // loaded it: its folder is no longer the one held (InItsFolder), or, while none is held, its
    // file is another (WrittenElsewhere).
    bool Replaced(const std::string& profileRoot) const;
    // Whether the file was refused when read (and is left alone).
    bool Refused() const { return m_refused; }
    // Whether the file read is of a version above 1: it is kept as it is, never written back in
    // the old version without the blocks this game does not know (said once on the console).
    bool Newer() const { return m_newer; }

    void StoreOnlineAccount(xIo::xSdl::eWriter& writer) const;
    void LoadOnlineAccount(xIo::xSdl::eReader& reader);

    // The player's account on the online service.
    std::string nick;
    std::string email;

private:
    // Reads the items of a profile file (see LoadFrom) over `start`, changing nothing else; the
    // file's "version" above 1 sets `newer`, and is said when `sayNewer`.
    static ProfileContents Read(xIo::xSdl::eReader& reader, const ProfileContents& start, bool& newer, bool sayNewer);
    // What the profile holds now, and taking what a file holds.
    ProfileContents Contents() const;
    void Take(ProfileContents contents);
    static void ReadOnlineAccount(xIo::xSdl::eReader& reader, std::string& nickRead, std::string& emailRead);
    // StoreTo, with the statistics' console lines or without them (for a comparison).
    void Write(xIo::xSdl::eWriter& writer, bool say) const;
    // What StoreTo writes now, said nowhere.
    std::string Text() const;

    int m_index = -1;
    CampaignStatistics m_statistics;
    SaveLoad::SaveLoadManager m_saves;
    bool m_refused = false;
    bool m_newer = false;
    // What was said of the file read last (its refusal, "Newer version!"), kept over Reset: read
    // again unchanged, it is not said again. m_say: whether this read says it (LoadFrom reads).
    SaidOnce m_said;
    bool m_say = true;
    mutable bool m_newerSaid = false;
    mutable std::string m_fileText;  // the file as this run last read or wrote it, as Text() gives it
    // The file's bytes as this run last read or wrote them; none when it was missing.
    mutable std::optional<std::string> m_diskBytes;
    // The folder the profile was loaded from or first written to, held (shared by copies).
    mutable std::shared_ptr<const xPlatform::HeldFolder> m_folder;
    // Holds the profile's folder, unless one is held already.
    void HoldFolder(const std::string& profileRoot) const;
};

}  // namespace Game
