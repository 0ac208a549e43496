#include "Game/user/ProfileManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <optional>
#include <vector>

#include "Game/Campaigns/CampaignsManager.h"
#include "Game/Utility/StringEventData.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "Game/Utility/Localize.h"
#include "Game/Units/DelayedUnitUpgrade.h"
#include "Game/user/CampaignStatisticInfo.h"
#include "Game/user/UpgradedLords.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/io/DiskName.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Name.h"
#include "engine/io/ProfileResource.h"
#include "engine/io/Repository.h"
#include "engine/io/ResourceBytes.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/io/SystemPath.h"
#include "engine/io/WriteFailure.h"
#include "engine/platform/FolderWriteProblem.h"
#include "engine/platform/KillPoint.h"
#include "engine/platform/ProfileLock.h"
#include "engine/scene/SceneEvents.h"

namespace Game {

namespace {

namespace fs = std::filesystem;

ProfileManager* g_profileManager = nullptr;

// Whether a folder holds anything but folders, at any depth: empty folders are nobody's.
bool HoldsFiles(const fs::path& folder) {
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->symlink_status(error).type() != fs::file_type::directory) return true;
    return false;
}

void SendSlotsChanged(int slot) { eEvent(ProfileManager::EV_SLOTS_CHANGED, new xScene::eIntEventData(slot)).Send(); }

constexpr std::string_view kAsideSuffix = ".aside~";

// The mark of a profile's name in the name of its folder set aside: the name itself may hold what
// no file name can. A stable hash (64-bit FNV-1a), the same in every build and run.
std::string NameMark(const std::string& name) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : name) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// A folder set aside by a delete or replace: "<slot>.<mark>.aside~" (or "<slot>.<mark>.<n>.aside~"
// when that is taken), its slot and the mark of the name the profile had.
struct eSetAside {
    fs::path path;
    int slot = -1;
    std::string mark;
};

std::vector<eSetAside> FoldersSetAside(const fs::path& profiles) {
    std::vector<eSetAside> found;
    std::error_code error;
    for (fs::directory_iterator it(profiles, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.ends_with(kAsideSuffix) || name.size() < 2 + 16 + kAsideSuffix.size() || name[1] != '.') continue;
        if (name[0] < '0' || name[0] >= '0' + ProfileManager::kSlots) continue;
        const std::string mark = name.substr(2, 16);
        if (mark.find_first_not_of("0123456789abcdef") != std::string::npos) continue;
        found.push_back({it->path(), name[0] - '0', mark});
    }
    return found;
}

// The folder this process's own delete or replace has set aside and not yet removed or put back:
// no settling of what runs that did not end set aside touches it (the process's nested holders of
// the lock, the profile's activation by the replace, run while it is there).
std::string g_asideUnderWay;

struct eAsideUnderWay {
    explicit eAsideUnderWay(const std::string& aside) { g_asideUnderWay = aside; }
    ~eAsideUnderWay() { g_asideUnderWay.clear(); }
    eAsideUnderWay(const eAsideUnderWay&) = delete;
    eAsideUnderWay& operator=(const eAsideUnderWay&) = delete;
};

// The folder of a slot on the disk, without a trailing '/' ("" when it has none).
std::string SlotPath(int slot) {
    std::string path = xIo::xRepository::File(ProfileManager::SlotFolder(slot));
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// A folder on its way out of every slot is first renamed to its new name with this mark, and takes
// the name itself only once its move is said: a run killed in between leaves the mark, and the next
// start says the move (SayUnsaidMoves). A run killed after the line and before that rename has its
// move said again by the next start: twice then, never not at all.
constexpr std::string_view kUnsaidSuffix = ".unsaid~";

fs::path Unsaid(const fs::path& path) { return fs::path(path.string() + std::string(kUnsaidSuffix)); }

bool Taken(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// The first "<slot>.unlisted" ("<slot>.unlisted.2" and on) beside the slots that is not taken,
// nor on its way there.
fs::path UnlistedPath(const fs::path& profiles, int slot) {
    for (int number = 1;; ++number) {
        fs::path path = profiles / (std::to_string(slot) + ".unlisted" + (number > 1 ? "." + std::to_string(number) : ""));
        if (!Taken(path) && !Taken(Unsaid(path))) return path;
    }
}

// A folder's move out of every slot (MoveOut): its name on the way and the one it takes.
struct eMoveOut {
    fs::path unsaid;
    fs::path to;
};

// Moves `from` on its way to the first free "<slot>.unlisted" beside it; the caller says the move,
// then ends it (EndMoveOut). False, with the system's error, when it cannot be moved.
bool MoveOut(const fs::path& from, int slot, eMoveOut& move, std::error_code& error) {
    move.to = UnlistedPath(from.parent_path(), slot);
    move.unsaid = Unsaid(move.to);
    fs::rename(from, move.unsaid, error);
    if (error) return false;
    xPlatform::KillPoint("moved");
    return true;
}

// The move said: the folder takes its name. One that cannot is said; the next start tries again.
void EndMoveOut(const eMoveOut& move) {
    std::error_code error;
    fs::rename(move.unsaid, move.to, error);
    if (error)
        xConsole::eWriter(xConsole::MODE_ERROR) << "The folder " << move.unsaid.string() << " cannot be renamed to " << move.to.string()
                                                << ": " << error.message() << xConsole::endl;
}

// The moves out of a slot a run did not live to say: "<slot>.unlisted….unsaid~" beside the slots.
std::vector<std::pair<fs::path, int>> UnsaidMoves(const fs::path& profiles) {
    std::vector<std::pair<fs::path, int>> found;
    std::error_code error;
    for (fs::directory_iterator it(profiles, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.ends_with(kUnsaidSuffix) || name.size() < 2 || name[0] < '0' || name[0] >= '0' + ProfileManager::kSlots ||
            !name.substr(1).starts_with(".unlisted"))
            continue;
        found.emplace_back(it->path(), name[0] - '0');
    }
    return found;
}

// Says each move out of a slot a run did not live to say, and ends it.
void SayUnsaidMoves(const fs::path& profiles) {
    for (const auto& [unsaid, slot] : UnsaidMoves(profiles)) {
        eMoveOut move{unsaid, fs::path(unsaid.string().substr(0, unsaid.string().size() - kUnsaidSuffix.size()))};
        if (Taken(move.to)) move.to = UnlistedPath(profiles, slot);
        xConsole::eWriter(xConsole::MODE_ERROR) << "A profile folder moved out of slot " << slot
                                                << " by a run that ended before it said so is kept out of every slot in "
                                                << move.to.string() << xConsole::endl;
        EndMoveOut(move);
    }
}

}  // namespace

ProfileManager* ProfileManager::Instance() { return g_profileManager; }
void ProfileManager::SetInstance(ProfileManager* manager) {
    g_profileManager = manager;
    // An upgraded lord of a campaign stays in the profile's record of the campaign.
    DelayedUnitUpgrade::SetUpgradedLordRecorder(&RecordUpgradedLord);
}

const std::string& ProfileManager::ProfilesRoot() {
    static const std::string root = "/profiles/";
    return root;
}

std::string ProfileManager::ProfileRoot() { return xIo::ProfileResource(ProfilesRoot(), false); }

std::string ProfileManager::ListFileName() {
    return xIo::ProfileResource(xIo::JoinName(ProfilesRoot(), "profiles.list"), false);
}

std::string ProfileManager::SlotFolder(int slot) {
    return xIo::ProfileResource(xIo::JoinName(ProfilesRoot(), std::to_string(slot)), false);
}

ProfileManager::ProfileManager() {
    m_names.Resize(kSlots);
    m_profile.Saves().SetOwnerCheck([this] { return ProfileRefusal(); });
    m_profile.Saves().SetWriteCheck([this](std::string_view campaign) { return CampaignEntryRefusal(campaign); });
}

std::string ProfileManager::FinishSetAside() {
    const std::string first = SlotPath(0);
    if (first.empty()) return {};
    const fs::path profiles = fs::path(first).parent_path();
    // Looked at first without the lock, which a start without anything to finish does not take:
    // a profile folder another run only reads stays as it is.
    std::error_code error;
    if (!fs::is_directory(profiles, error)) return {};
    bool left = !FoldersSetAside(profiles).empty() || !UnsaidMoves(profiles).empty();
    for (int slot = 0; slot < kSlots && !left; ++slot)
        left = SaveLoad::SaveLoadManager::DeletesLeft(xIo::JoinName(SlotFolder(slot), "saves"));
    if (!left) return {};
    const xPlatform::ProfileLock lock;
    if (!lock) {
        // The run that has the lock may be the one deleting, or one that only reads: what is set
        // aside stays as it is, and no profile of it is made anew meanwhile (Activate).
        // Said once: the start-up and the main menu both read the list.
        const std::vector<eSetAside> found = FoldersSetAside(profiles);
        const std::string line = found.empty() ? std::string()
                                               : "The profile folder " + found.front().path.string() +
                                                     " set aside by a delete or replace is left as it is for now: " + lock.Error();
        if (!line.empty() && m_setAsideSaid.First(line)) xConsole::eWriter(xConsole::MODE_ERROR) << line << xConsole::endl;
        return lock.Error();
    }
    SettleSetAside();
    return {};
}

void ProfileManager::SettleSetAside() {
    for (eStuck& stuck : m_stuck) stuck = {};
    const std::string first = SlotPath(0);
    if (first.empty()) return;
    const fs::path profiles = fs::path(first).parent_path();
    std::error_code error;
    if (!fs::is_directory(profiles, error)) return;
    // The saves of every slot: what a killed delete of a save left aside is no save.
    for (int slot = 0; slot < kSlots; ++slot) SaveLoad::SaveLoadManager::FinishDeletes(xIo::JoinName(SlotFolder(slot), "saves"));
    SayUnsaidMoves(profiles);
    std::vector<eSetAside> found = FoldersSetAside(profiles);
    std::erase_if(found, [](const eSetAside& aside) { return !g_asideUnderWay.empty() && aside.path == fs::path(g_asideUnderWay); });
    if (found.empty()) return;
    // Under the lock no delete or replace of another run is under way: what is set aside was left
    // by a run that did not end. A list that cannot be read tells nothing: the folder goes back
    // into its slot when that is free, and is otherwise left where it is.
    std::string names[kSlots];
    bool known = false;
    if (const std::string list = ListFileName(); xIo::xRepository::Exist(list)) {
        try {
            xIo::xSdl::eReader reader(list);
            int active = -1;
            ReadList(reader, names, active);
            known = true;
        } catch (const xIo::xSdl::EFormat&) {
        }
    }
    for (const eSetAside& aside : found) {
        const std::string slotPath = SlotPath(aside.slot);
        if (slotPath.empty()) continue;
        const std::string folder = aside.path.string();
        // Killed before the list was written: the list still names the profile. Its folder is never
        // removed then: it takes its place again, or, where the slot holds files of another folder,
        // is kept out of every slot. Once the list names another profile or none, the delete or
        // replace is finished.
        const bool listed = !known || (!names[aside.slot].empty() && NameMark(names[aside.slot]) == aside.mark);
        if (!listed) {
            RemoveSetAside(aside.slot, folder, "");
            continue;
        }
        // Empty folders in the slot are nobody's. Where they cannot be removed the profile stays set
        // aside: a later settling tries again.
        if (Taken(slotPath) && !HoldsFiles(slotPath)) {
            std::string why;
            xIo::xSystem::xPath::Delete(slotPath, true, &why);
            if (Taken(slotPath)) {
                m_stuck[aside.slot] = {folder, "the empty folders there cannot be removed: " + (why.empty() ? slotPath + " stays" : why)};
                continue;
            }
        }
        if (!Taken(slotPath)) {
            fs::rename(aside.path, slotPath, error);
            if (error) {
                m_stuck[aside.slot] = {folder, error.message()};
            } else if (xIo::NoteWritten(folder)) {
                // Its failure was said: so is where the folder went.
                xConsole::eWriter() << "The profile folder " << folder << " is back in slot " << aside.slot << xConsole::endl;
            }
            continue;
        }
        if (!known) continue;
        eMoveOut move;
        if (!MoveOut(aside.path, aside.slot, move, error)) {
            m_stuck[aside.slot] = {folder, "its slot holds other files, and it cannot be moved out of every slot to " + move.to.string() +
                                               ": " + error.message()};
            continue;
        }
        xIo::NoteWritten(folder);
        xConsole::eWriter(xConsole::MODE_ERROR)
            << "The profile " << xIo::xSdl::Quoted(names[aside.slot]) << " of slot " << aside.slot
            << ", set aside by a delete or replace that did not end, cannot go back: its slot holds other files; it is kept out of every slot in "
            << move.to.string() << xConsole::endl;
        EndMoveOut(move);
    }
}

void ProfileManager::Settle() {
    SettleSetAside();
    SayStuck();
}

void ProfileManager::SayStuck(int activating) {
    for (int slot = 0; slot < kSlots; ++slot) {
        const eStuck& stuck = m_stuck[slot];
        if (stuck.folder.empty() || slot == activating) continue;
        // Standing until a later settling puts the folder where it belongs: the exit code tells it.
        if (xIo::WriteFailureIsNews(stuck.folder, stuck.why))
            xConsole::eWriter(xConsole::MODE_ERROR) << "Cannot put the profile folder " << stuck.folder << " back into slot " << slot << ": "
                                                    << stuck.why << "; it stays set aside, and a later start tries again" << xConsole::endl;
    }
}

bool ProfileManager::Load() {
    // The activation below does not wait again for a lock the start could not have.
    m_lockBusy = FinishSetAside();
    for (int slot = 0; slot < kSlots; ++slot) m_names[slot].clear();
    {
        xConsole::eWriter info(xConsole::MODE_INFO);
        info << "sizeof(ProfileManager)=" << sizeof(ProfileManager) << xConsole::endl;
        info << "sizeof(Profile)=" << sizeof(Profile) << xConsole::endl;
        info << "sizeof(CampaignStatistics)=" << sizeof(CampaignStatistics) << xConsole::endl;
        info << "sizeof(CampaignStatisticInfo)=" << sizeof(CampaignStatisticInfo) << xConsole::endl;
        info << "sizeof(Campaigns::LevelStateList)=" << sizeof(Campaigns::LevelStateList) << xConsole::endl;
        info << "sizeof(Game::SaveLoad::SaveLoadManager)=" << sizeof(SaveLoad::SaveLoadManager) << xConsole::endl;
    }
    int active = -1;
    m_listKept = false;
    std::fill(std::begin(m_changed), std::end(m_changed), false);
    m_storedRead = false;
    const std::string list = ListFileName();
    if (xIo::xRepository::Exist(list)) {
        std::string names[kSlots];
        try {
            xIo::xSdl::eReader reader(list);
            // An empty list names no profile and no active one, as a list of four free slots does;
            // but the profiles it named may have left their folders, which a profile made in their
            // slots sets aside (MoveUnlistedAside).
            // Said once: the start-up and the main menu both read the list.
            const bool empty = reader.Peek() == xIo::xSdl::LEX_END;
            if (empty && !m_emptyListSaid)
                xDebug::Warning(0, "Game/user/ProfileManager", __LINE__,
                                "Profiles list " + xIo::xRepository::DiskName(reader.ResourceName()) +
                                    " is empty: no profile is listed or active");
            m_emptyListSaid = empty;
            const std::string problems = ReadList(reader, names, active);
            for (int slot = 0; slot < kSlots; ++slot) m_names[slot] = names[slot];
            m_storedActive = active;
            m_storedRead = true;
            m_listRefused = false;
            if (!problems.empty()) {
                // Written back now, the list would lose what it holds there; the player's next
                // choice of a profile replaces it.
                SayOfList("Profiles list " + problems + " (the other profiles are kept; the file is left as it is until a profile is chosen)");
                m_listKept = true;
            } else {
                m_listSaid.Forget();
            }
        } catch (const xIo::xSdl::EFormat& error) {
            SayOfList(std::string("Profiles list ") + error.what() + " (the file is left as it is)");
            m_listRefused = true;
            active = -1;
        }
    }
    if (active == -1) {
        m_lockBusy.clear();
        SayStuck();
        return false;
    }
    const bool kept = m_listKept;
    // Reading the list (the start-up, the main menu) takes the active profile as its file holds it.
    // A profile folder the start left set aside is said after it: the activation's refusal says it
    // for its own.
    const bool activated = Activate(active, false);
    m_lockBusy.clear();
    SayStuck();
    if (!activated) return false;
    m_listKept = kept;
    m_activeChosen = false;  // the last run's choice, which another run may change meanwhile
    return true;
}

void ProfileManager::SayOfList(const std::string& line) {
    // The start-up and the main menu both load the list: the same fault is said once.
    if (m_listSaid.First(line)) xDebug::Failure(line);
}

std::string ProfileManager::ReadList(xIo::xSdl::eReader& reader, std::string (&names)[kSlots], int& active) {
    std::string problems;
    // A hand-made list may hold any number of bad slots: the line names the first few and counts
    // the rest, so it stays one short line whatever the file holds.
    constexpr int kNamed = 3;
    int outside = 0;
    auto outOfRange = [&](const xIo::xSdl::eLexeme& at, const std::string& what, int slot) {
        if (++outside > kNamed) return;
        if (!problems.empty()) problems += "; ";
        problems += xIo::xRepository::DiskName(reader.ResourceName()) + "(" + std::to_string(at.line) + "," +
                    std::to_string(at.column) + "): " + what + " slot " + std::to_string(slot) + " is not one of 0 to " +
                    std::to_string(kSlots - 1);
    };
    // The game writes one "profile" item a slot and "active" once: a slot or a key given again would
    // put a second profile over the first one's folder and saves, or choose another active one.
    bool given[kSlots] = {};
    reader.WalkKnownOnce("profiles.list", [&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        const xIo::xSdl::eLexeme at = reader.PeekLexeme();
        if (it.Token() == "profile") {
            int slot = -1;
            std::string name;
            reader >> slot >> name;
            if (!ValidSlot(slot)) {
                outOfRange(at, "profile " + xIo::xSdl::Quoted(name) + ":", slot);
            } else if (given[slot]) {
                throw xIo::xSdl::EFormat(reader.ResourceName(), at.line, at.column,
                                         "slot " + std::to_string(slot) + " given twice (" + xIo::xSdl::Quoted(names[slot]) +
                                             ", then " + xIo::xSdl::Quoted(name) + ") in block \"(top level)\"");
            } else {
                given[slot] = true;
                names[slot] = name;
            }
        } else if (it.Token() == "active") {
            reader >> active;
            if (!ValidSlot(active)) {
                // -1 is what the game writes when no profile is active.
                if (active != -1) outOfRange(at, "the active", active);
                active = -1;
            }
        }
    }, {"profile"}, xIo::xSdl::eReader::eUnknownKeys::PASSED_OVER);
    if (outside > kNamed) problems += "; and " + std::to_string(outside - kNamed) + " more slots not one of 0 to " + std::to_string(kSlots - 1);
    return problems;
}

bool ProfileManager::Locked(const xPlatform::ProfileLock& lock) {
    if (!lock)
        xConsole::eWriter(xConsole::MODE_ERROR)
            << "Cannot write " << xIo::xRepository::DiskName(ListFileName()) << ": " << lock.Error() << xConsole::endl;
    return lock.Held();
}

void ProfileManager::MergeStoredList() {
    m_storedRead = false;
    const std::string list = ListFileName();
    if (!xIo::xRepository::Exist(list)) return;
    std::string names[kSlots];
    int active = -1;
    try {
        xIo::xSdl::eReader reader(list);
        ReadList(reader, names, active);
    } catch (const xIo::xSdl::EFormat&) {
        return;  // nothing to keep from it: the list written next replaces it
    }
    for (int slot = 0; slot < kSlots; ++slot)
        if (!m_changed[slot]) m_names[slot] = names[slot];
    m_storedActive = active;
    m_storedRead = true;
}

int ProfileManager::ListedActive() const {
    if (m_activeChosen || !m_storedRead) {
        // This run's choice, an empty slot it activated included (the next run activates it and
        // lists the saves made there); but a profile another run has deleted since is active no
        // more.
        const int active = m_profile.Index();
        if (!ValidSlot(active)) return -1;
        return m_names[active].empty() && !m_activeName.empty() ? -1 : active;
    }
    // The list's own: a slot this run has emptied is active no more; an empty slot another run
    // chose stays so.
    return ValidSlot(m_storedActive) && !(m_changed[m_storedActive] && m_names[m_storedActive].empty()) ? m_storedActive : -1;
}

std::string ProfileManager::ActiveProfileTitle() const {
    const int active = m_profile.Index();
    return m_activeName.empty() ? "the profile of slot " + std::to_string(active) : "the profile " + xIo::xSdl::QuotedPrefix(m_activeName);
}

std::string ProfileManager::ProfileRefusal() const {
    const int active = m_profile.Index();
    if (!ValidSlot(active)) return "no profile is active";
    // The list as the disk has it now; none names no profile.
    std::string names[kSlots];
    if (const std::string list = ListFileName(); xIo::xRepository::Exist(list)) {
        try {
            xIo::xSdl::eReader reader(list);
            int listedActive = -1;
            ReadList(reader, names, listedActive);
        } catch (const xIo::xSdl::EFormat& error) {
            return std::string("the profile list cannot be read: ") + error.what();
        }
    }
    if (names[active] != m_activeName || !m_profile.InItsFolder(ProfileRoot())) {
        // A folder no file can be made in could write neither the list nor the profile's file:
        // that is the reason, not another run.
        if (const std::string folder = xIo::xRepository::File(m_profile.Folder(ProfileRoot())); !folder.empty())
            if (const std::string problem = xPlatform::FolderWriteProblem(folder); !problem.empty())
                return "the profile folder " + folder + " cannot be written: " + problem;
        // Nor is it where the profile's own file could never be made (a full disk).
        if (KeptInThisRunOnly()) return ActiveProfileTitle() + " is kept in this run only: " + m_unwrittenCause;
        return ActiveProfileTitle() + " was deleted or replaced by another run";
    }
    return {};
}

std::string ProfileManager::CampaignEntryRefusal(std::string_view campaign) {
    const std::string profile = ActiveProfileTitle();
    // A campaign save carries the id of the profile's entry of the campaign, made when a run of the
    // campaign starts; a campaign played without one gets it now, on the disk before the save. So
    // does one whose entry has the null id (an id that did not parse reads as it): a save with it
    // would be no campaign's.
    if (campaign.empty()) return {};
    CampaignStatisticInfo* entry = m_profile.Statistics().FindCampaign(campaign);
    if (entry && !entry->id.IsNull()) return {};
    if (!entry) entry = m_profile.Statistics().FindOrAddCampaign(campaign);
    if (!entry) return profile + " has no room for the campaign " + std::string(campaign);
    if (entry->id.IsNull()) entry->id.Create();
    if (!Save()) return "the campaign " + std::string(campaign) + " could not be entered in " + profile;
    return {};
}

void ProfileManager::WriteListItems(xIo::xSdl::eWriter& writer) const {
    for (int slot = 0; slot < kSlots; ++slot) writer["profile"] << slot << m_names[slot] << xIo::xSdl::endl;
    writer["active"] << ListedActive() << xIo::xSdl::endl;
}

bool ProfileManager::ListAsOnDisk() {
    if (m_listRefused || m_listKept) return true;
    xIo::eMemoryStream text;
    {
        xIo::xSdl::eWriter writer(text);
        WriteListItems(writer);
        writer.Close();
    }
    const std::string list = ListFileName();
    if (xIo::ResourceBytes(list) != text.Bytes()) return false;
    ListStored();
    return true;
}

void ProfileManager::ListStored() {
    std::fill(std::begin(m_changed), std::end(m_changed), false);
    m_activeChosen = false;
    xIo::NoteWritten(ListFileName());
}

bool ProfileManager::WriteList(std::string* failure, bool quiet) {
    // A list the disk holds already is not written again: a run that changed nothing in it writes
    // nothing, so a profile folder it may only read fails none of its runs.
    if (ListAsOnDisk()) return true;
    const std::string list = ListFileName();
    xIo::xSdl::eWriter writer(list);
    bool ok = false;
    if (writer.IsOpen()) {
        WriteListItems(writer);
        ok = writer.Close();
    }
    if (ok) {
        ListStored();
        return true;
    }
    const std::string why = !writer.OpenError().empty() ? writer.OpenError()
                            : writer.WriteError().empty() ? "the file could not be written"
                                                          : "the file could not be written: " + writer.WriteError();
    if (failure) {
        *failure = xIo::xRepository::DiskName(list) + ": " + why;
    } else if (xIo::WriteFailureIsNews(list, why) && !quiet) {
        // Written at every change and at the exit: a folder that stays unwritable is said once.
        xConsole::eWriter(xConsole::MODE_ERROR)
            << "Cannot write " << xIo::xRepository::DiskName(list) << ": " << why << xConsole::endl;
    }
    return false;
}

bool ProfileManager::Save() {
    if (m_savesHeld) {
        m_saveAsked = true;
        return true;
    }
    // Looked at first without the lock: a run that would write nothing - the list and the profile's
    // file as the disk holds them - neither waits for another run's lock nor says anything of it.
    MergeStoredList();
    if (ListAsOnDisk() && ProfileAsOnDisk()) return true;
    const xPlatform::ProfileLock lock;
    if (!Locked(lock)) return false;
    // A profile's file is never made anew while its folder is set aside by a run that did not end.
    if (ValidSlot(m_profile.Index()) && !xIo::xRepository::Exist(m_profile.FileName(ProfileRoot()))) Settle();
    MergeStoredList();
    bool ok = WriteList();
    // Without an active profile there is no profile file to write. Nor is there when another run
    // has deleted or replaced the profile since this run read or wrote it - a profile deleted and
    // made anew under the same name included: written now, the file would take the place of that
    // run's. That loses only what this run changed in the profile since it read or wrote it; one it
    // has merely loaded (the start-up activates the profile the last run left active, which another
    // run may replace meanwhile) loses nothing. Another run of the same profile loses nothing
    // either: this run's changes go onto what that run wrote.
    const int active = m_profile.Index();
    if (!ValidSlot(active)) return ok;
    const std::string root = ProfileRoot();
    if (m_names[active] != m_activeName || m_profile.Replaced(root)) {
        if (m_profile.Changed() && KeptInThisRunOnly()) {
            // Not another run's doing: its file could never be made. Written now if it can be.
            if (!StoreKeptProfile()) ok = false;
        } else if (m_profile.Changed()) {
            // Lost for good, as no later write of the file (another profile's now) brings it back:
            // said once, and the run's exit code tells it (xIo::WritesOutstanding).
            const std::string line = "Profile " + xIo::xSdl::Quoted(m_activeName) +
                                     " was deleted or replaced by another run of the game: its file is not written";
            if (xIo::WriteLostIsNews(m_profile.FileName(root), line))
                xConsole::eWriter(xConsole::MODE_ERROR) << line << xConsole::endl;
            ok = false;
        }
    } else if (m_profile.WrittenElsewhere(root) ? !StoreProfileOver(root) : !m_profile.Store(root)) {
        ok = false;
    }
    return ok;
}

bool ProfileManager::ProfileAsOnDisk() const {
    const int active = m_profile.Index();
    if (!ValidSlot(active)) return true;
    const std::string root = ProfileRoot();
    // Not written over another run's profile, which only a change of this run's makes worth a word.
    if (m_names[active] != m_activeName || m_profile.Replaced(root)) return !m_profile.Changed();
    if (!m_profile.AsOnDisk(root)) return false;
    xIo::NoteWritten(m_profile.FileName(root));
    return true;
}

bool ProfileManager::KeptInThisRunOnly() const {
    const int active = m_profile.Index();
    return m_profileUnwritten && ValidSlot(active) && m_names[active] == m_activeName && m_stuck[active].folder.empty() &&
           !Taken(SlotPath(active));
}

std::string ProfileManager::UnwrittenCause(const std::string& failure) const {
    std::string where;
    const std::string folder = xIo::xRepository::File(m_profile.Folder(ProfileRoot()));
    const std::string problem = folder.empty() ? std::string() : xPlatform::FolderWriteProblem(folder, &where);
    return problem.empty() ? failure : "the folder " + where + " cannot be written: " + problem;
}

bool ProfileManager::StoreKeptProfile() {
    std::string failure;
    if (m_profile.Store(ProfileRoot(), &failure)) {
        m_profileUnwritten = false;
        m_unwrittenCause.clear();
        m_keptSaid.Forget();
        return true;
    }
    // Said once while it fails so; the failed write stands to the end of the run (Store noted it).
    m_unwrittenCause = UnwrittenCause(failure);
    const std::string line = "Cannot write " + ActiveProfileTitle() + " in slot " + std::to_string(m_profile.Index()) + ": " +
                             m_unwrittenCause + " (its changes are not stored)";
    if (m_keptSaid.First(line)) xConsole::eWriter(xConsole::MODE_ERROR) << line << xConsole::endl;
    return false;
}

bool ProfileManager::ReleaseSaves() {
    m_savesHeld = false;
    if (!m_saveAsked) return true;
    m_saveAsked = false;
    return Save();
}

bool ProfileManager::StoreProfileOver(const std::string& root) {
    const CampaignStatistics before = m_profile.Statistics();
    const bool ok = m_profile.StoreOver(root);
    // The campaign being played goes on from what the profile now holds: its next store of the
    // levels would otherwise write the other run's won levels back as it last saw them.
    if (CampaignsManager* campaigns = CampaignsManager::Instance(); campaigns && Instance() == this)
        campaigns->TakeStoredProgress(before, m_profile.Statistics());
    return ok;
}

bool ProfileManager::TakeStoredProfile() {
    // Without the lock the profile stays as this run has it; the write that follows says why.
    const xPlatform::ProfileLock lock;
    if (!lock) return false;
    const std::string root = ProfileRoot();
    if (!ValidSlot(m_profile.Index()) || m_profile.Replaced(root) || !m_profile.WrittenElsewhere(root)) return true;
    return StoreProfileOver(root);
}

bool ProfileManager::AddProfile(const std::string& name) {
    // The free slot is looked for in the list as the disk has it, and the list is written before
    // the lock is let go: a run adding a profile at the same time takes another slot.
    const xPlatform::ProfileLock lock;
    if (!Locked(lock)) return false;
    Settle();
    MergeStoredList();
    int slot = 0;
    while (slot < kSlots && !m_names[slot].empty()) ++slot;
    if (slot == kSlots || !MoveUnlistedAside(slot, name)) return false;
    MakeInFreeSlot(slot, name);
    eEvent(EV_SLOTS_CHANGED, new StringEventData(name)).Send();
    return true;
}

void ProfileManager::MakeInFreeSlot(int slot, const std::string& name) {
    // The profile being left is stored while the list does not name the new one yet: what cannot
    // be written of the new profile is then said of it alone.
    if (HasActiveProfile()) Save();
    ClearSlot(slot);
    m_names[slot] = name;
    m_profileUnwritten = false;
    Activate(slot, true, false);
    // A profile whose file could not be made has said why, with the folder: the list, in the same
    // folder, is not said again (its failure still counts as one).
    WriteList(nullptr, m_profileUnwritten);
}

void ProfileManager::CreateProfileInSlot(int slot, const std::string& name) {
    if (!ValidSlot(slot)) return;
    const xPlatform::ProfileLock lock;
    if (!Locked(lock)) return;
    Settle();
    MergeStoredList();
    if (!MoveUnlistedAside(slot, name)) return;
    const std::string replaced = m_names[slot];
    if (replaced.empty()) {
        MakeInFreeSlot(slot, name);
        SendSlotsChanged(slot);
        return;
    }
    // The profile the slot held goes whole, or stays whole: its folder leaves the slot in one
    // rename, the list then names the new profile, and only then is the old folder removed (a run
    // killed in between is finished or undone at the next start, FinishSetAside).
    std::string aside;
    if (!SetAside(slot, "replace", aside)) return;
    const eAsideUnderWay underWay(aside);
    if (!ListWithout(slot, name, "replace", aside)) return;
    ForgetSlot(slot);
    SetActiveProfile(slot);
    xPlatform::KillPoint("created");
    const bool removed = RemoveSetAside(slot, aside, replaced);
    // The player who asked for the slot is told what was deleted; what could not be, the line
    // before said with where it is kept.
    xConsole::eWriter() << "Profile " << xIo::xSdl::Quoted(replaced) << " in slot " << slot << " was replaced by \"" << name << "\""
                        << (removed ? ": its saves and campaign progress were deleted" : "") << xConsole::endl;
    WriteList();
    SendSlotsChanged(slot);
}

void ProfileManager::DeleteProfile(int slot) {
    if (!ValidSlot(slot)) return;
    const xPlatform::ProfileLock lock;
    if (!Locked(lock)) return;
    Settle();
    MergeStoredList();
    const std::string deleted = m_names[slot];
    if (deleted.empty()) {
        ClearSlot(slot);
        WriteList();
        return;
    }
    // As a replace: the folder leaves the slot whole, the list is written without it, and only
    // then is the folder removed.
    std::string aside;
    if (!SetAside(slot, "delete", aside)) return;
    const eAsideUnderWay underWay(aside);
    if (!ListWithout(slot, "", "delete", aside)) return;
    ForgetSlot(slot);
    RemoveSetAside(slot, aside, deleted);
}

void ProfileManager::ClearSlot(int slot) {
    m_listRefused = false;
    m_listKept = false;
    // The slot names no profile: a folder there is nobody's (what is left of one deleted while it
    // was played in another run) and is passed over. The saves of the free slot this run plays go.
    if (slot == m_profile.Index()) m_profile.Reset(ProfileRefusal().empty());
    m_names[slot].clear();
    m_changed[slot] = true;
    SendSlotsChanged(slot);
}

bool ProfileManager::SetAside(int slot, std::string_view action, std::string& aside) {
    aside.clear();
    const std::string path = SlotPath(slot);
    std::error_code error;
    if (path.empty() || !fs::exists(fs::symlink_status(path, error))) return true;  // nothing of it on the disk
    const fs::path profiles = fs::path(path).parent_path();
    const std::string stem = std::to_string(slot) + "." + NameMark(m_names[slot]);
    fs::path target;
    for (int number = 1;; ++number) {
        target = profiles / (stem + (number > 1 ? "." + std::to_string(number) : "") + std::string(kAsideSuffix));
        if (!fs::exists(fs::symlink_status(target, error))) break;
    }
    fs::rename(path, target, error);
    if (error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Cannot " << action << " the profile " << xIo::xSdl::Quoted(m_names[slot]) << " in slot " << slot
                                                << ": its folder " << path << " cannot be moved aside: " << error.message()
                                                << " (nothing was changed)" << xConsole::endl;
        return false;
    }
    xPlatform::KillPoint("aside");
    aside = target.string();
    return true;
}

bool ProfileManager::ListWithout(int slot, const std::string& name, std::string_view action, const std::string& aside) {
    const std::string old = m_names[slot];
    const bool wasChanged = m_changed[slot];
    const bool refused = m_listRefused, kept = m_listKept;
    m_listRefused = false;
    m_listKept = false;
    m_names[slot] = name;
    m_changed[slot] = true;
    std::string failure;
    if (WriteList(&failure)) {
        xPlatform::KillPoint("list");
        return true;
    }
    // Refused before anything changed: the profile goes back into its slot as it was.
    m_names[slot] = old;
    m_changed[slot] = wasChanged;
    m_listRefused = refused;
    m_listKept = kept;
    std::error_code error;
    if (!aside.empty()) fs::rename(aside, SlotPath(slot), error);
    // A folder that stays set aside stands to the end of the run, unless a later settling puts it
    // back (said then).
    if (error) xIo::WriteFailureIsNews(aside, error.message());
    xConsole::eWriter(xConsole::MODE_ERROR) << "Cannot " << action << " the profile " << xIo::xSdl::Quoted(old) << " in slot " << slot << ": "
                                            << failure << (error ? "; its folder stays in " + aside + ": " + error.message()
                                                                 : std::string(" (nothing was changed)"))
                                            << xConsole::endl;
    return false;
}

void ProfileManager::ForgetSlot(int slot) {
    // This run's profile of the slot, if it played it, went with its folder: nothing of it is
    // deleted or written now, and its saves are listed no more.
    if (slot == m_profile.Index()) {
        m_profile.Reset(false);
        m_profile.Saves().Forget();
    }
    SendSlotsChanged(slot);
}

bool ProfileManager::RemoveSetAside(int slot, const std::string& aside, const std::string& name) {
    if (aside.empty()) return true;
    std::string why;
    xIo::xSystem::xPath::Delete(aside, true, &why);
    if (!Taken(aside)) {
        // What an earlier try of this run left is gone now: said, as that try was.
        if (xIo::NoteWritten(aside))
            xConsole::eWriter() << "The profile folder " << aside << " left by a delete or replace is removed now" << xConsole::endl;
        return true;
    }
    // What cannot be removed is kept out of every slot, as the files of a profile the list does
    // not name are (MoveUnlistedAside), and said once, each file named where it is then: no later
    // run tries again. It stands as a write that failed to the end of the run.
    eMoveOut move;
    std::error_code error;
    const bool moved = MoveOut(aside, slot, move, error);
    const std::string left = moved ? move.to.string() : aside;
    if (moved) {
        for (std::size_t at = why.find(aside); at != std::string::npos; at = why.find(aside, at + left.size()))
            why.replace(at, aside.size(), left);
        xIo::NoteWritten(aside);
    }
    if (xIo::WriteFailureIsNews(left, why))
        xConsole::eWriter(xConsole::MODE_ERROR) << (name.empty() ? "A profile deleted from slot " + std::to_string(slot)
                                                                 : "The profile " + xIo::xSdl::Quoted(name) + " of slot " + std::to_string(slot))
                                                << " could not be removed whole: " << (why.empty() ? "its folder stays" : why)
                                                << "; what is left is kept out of every slot in " << left << xConsole::endl;
    if (moved) EndMoveOut(move);
    return false;
}

bool ProfileManager::MoveUnlistedAside(int slot, const std::string& name) {
    // A slot the list names is deleted whole (DeleteProfile); a profile without a name takes the slot
    // as it is, as activating the free slot would.
    if (name.empty() || !m_names[slot].empty()) return true;
    std::string path = xIo::xRepository::File(SlotFolder(slot));
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    std::error_code error;
    if (path.empty() || !HoldsFiles(path)) return true;
    // Beside the slots, under a name no slot has, never over an earlier one.
    eMoveOut move;
    if (!MoveOut(path, slot, move, error)) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Cannot make the profile " << name << " in slot " << slot
                                                << ": the files there, of a profile the list does not name, cannot be moved to "
                                                << move.to.string() << ": " << error.message() << xConsole::endl;
        return false;
    }
    xConsole::eWriter() << "Slot " << slot << " held the files of a profile the list does not name: they were moved to "
                        << move.to.string() << ", and " << name << " starts without them" << xConsole::endl;
    EndMoveOut(move);
    // This run's own profile of the slot, if it played it, went with its folder: nothing of it is
    // deleted now.
    if (slot == m_profile.Index()) m_profile.Reset(false);
    return true;
}

int ProfileManager::FindSlot(const std::string& name) const {
    for (int slot = 0; slot < kSlots; ++slot)
        if (m_names[slot] == name) return slot;
    return -1;
}

bool ProfileManager::DeleteProfileByName(const std::string& name) {
    const int slot = FindSlot(name);
    if (slot >= 0) DeleteProfile(slot);
    return slot >= 0;
}

void ProfileManager::SetActiveProfile(int slot) { Activate(slot, true); }

bool ProfileManager::ReadyToMake(int slot, const std::string& file, std::optional<xPlatform::ProfileLock>& lock) {
    const std::string title = m_names[slot].empty() ? "the profile of slot " + std::to_string(slot) : "the profile " + xIo::xSdl::Quoted(m_names[slot]);
    if (!lock) {
        std::string busy = m_lockBusy;
        if (busy.empty()) {
            lock.emplace();
            if (!*lock) busy = lock->Error();
        }
        if (!busy.empty()) {
            lock.reset();
            const std::string line = "Cannot make " + title + " active: its file " + xIo::xRepository::DiskName(file) +
                                     " is missing and cannot be written now: " + busy;
            if (m_activationSaid.First(line)) xConsole::eWriter(xConsole::MODE_ERROR) << line << xConsole::endl;
            return false;
        }
    }
    SettleSetAside();
    SayStuck(slot);
    if (const eStuck& stuck = m_stuck[slot]; !stuck.folder.empty()) {
        // Its own folder could not go back: a file written now would take its place. The refusal
        // says why, once for the folder and the reason (a later settling tries again).
        xIo::WriteFailureIsNews(stuck.folder, stuck.why);
        const std::string line = "Cannot make " + title + " active: its folder " + stuck.folder +
                                 ", set aside by a delete or replace that did not end, cannot go back into slot " + std::to_string(slot) +
                                 ": " + stuck.why + " (nothing was written)";
        if (m_activationSaid.First(line)) xConsole::eWriter(xConsole::MODE_ERROR) << line << xConsole::endl;
        return false;
    }
    m_activationSaid.Forget();
    return true;
}

bool ProfileManager::Activate(int slot, bool storeActive, bool storeLeft) {
    if (!ValidSlot(slot)) return false;
    const std::string root = ProfileRoot();
    const std::string file = xIo::JoinName(xIo::JoinName(xIo::NormalizeName(root), Profile::ProfileFolder(slot)), Profile::ProfileFileName(slot));
    // A profile whose file is missing has it written anew, under the lock, and only once what a
    // run that did not end set aside of it is back in its slot: written while its folder is aside,
    // the new file would take the place of the profile's own. Without the lock it is not made
    // active (nothing changes). A file that is there is read without the lock.
    std::optional<xPlatform::ProfileLock> lock;
    if (!xIo::xRepository::Exist(file) && !ReadyToMake(slot, file, lock)) return false;
    m_listKept = false;
    // The profile being left is stored first; so is the active one a player chooses again, whose
    // reload from the file must not drop what this run changed in it since its last write.
    if (storeLeft && m_profile.Index() != -1 && (slot != m_profile.Index() || storeActive)) Save();
    // Between the look and the read another run may set the folder aside (the tests hold a run here).
    xPlatform::KillPoint("looked");
    m_profile.Reset(false);
    m_profile.SetIndex(slot);
    m_activeName = m_names[slot];
    m_profileUnwritten = false;
    m_unwrittenCause.clear();
    m_keptSaid.Forget();
    std::string unwritten;
    if (m_profile.Load(root, lock.has_value(), &unwritten) == Profile::eLoaded::MISSING) {
        // Gone since the look: made only as above, under the lock, the look made again there.
        if (!ReadyToMake(slot, file, lock)) {
            m_profile.Reset(false);
            m_activeName.clear();
            return false;
        }
        m_profile.SetIndex(slot);
        m_profile.Load(root, true, &unwritten);
    }
    m_activeChosen = true;
    if (!unwritten.empty()) {
        // Said once, with the folder and the system's reason where the folder is the cause; the
        // profile's option file, which would go into the same folder, is then not written either
        // (ZQOptions::Save), nor is the list's failure said again by the one who made the profile.
        m_profileUnwritten = true;
        m_unwrittenCause = UnwrittenCause(unwritten);
        xConsole::eWriter(xConsole::MODE_ERROR) << "Cannot write " << ActiveProfileTitle() << " in slot " << slot << ": " << m_unwrittenCause
                                                << " (the profile is kept in this run only)" << xConsole::endl;
    }
    if (ZQOptions* options = ZQOptions::Instance()) {
        options->LoadForProfile(m_profile);
        options->ApplyChanges(false);
    }
    return true;
}

bool ProfileManager::SetActiveProfileByName(const std::string& name) {
    const int slot = FindSlot(name);
    if (slot >= 0) SetActiveProfile(slot);
    return slot >= 0;
}

bool ProfileManager::ActivateFirstProfile() {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!m_names[slot].empty()) {
            SetActiveProfile(slot);
            return true;
        }
    }
    return false;
}

std::string ProfileManager::ActiveProfileName() const {
    const int index = m_profile.Index();
    return ValidSlot(index) ? m_names[index] : std::string();
}

const std::string& ProfileManager::DefaultProfileName() {
    static const std::string name = [] {
        std::string text;
        Ui::Localize("#uiNewProfile_name_default", text);
        return text;
    }();
    return name;
}

}  // namespace Game
