#include "Game/user/Profile.h"

#include <filesystem>

#include "Game/SaveLoad/LastSaveNames.h"
#include "Game/user/ProfileMerge.h"
#include "StdLibrary/Std/LogStream.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/io/DiskName.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Name.h"
#include "engine/io/Repository.h"
#include "engine/io/ResourceBytes.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/io/WriteFailure.h"
#include "engine/platform/HeldFolder.h"

namespace Game {

std::string Profile::ProfileFolder(int index) { return std::to_string(index) + "/"; }
std::string Profile::ProfileFileName(int index) { return std::to_string(index) + ".profile"; }

std::string Profile::Folder(const std::string& profileRoot) const {
    return xIo::JoinName(xIo::NormalizeName(profileRoot), ProfileFolder(m_index));
}

std::string Profile::FileName(const std::string& profileRoot) const {
    return xIo::JoinName(Folder(profileRoot), ProfileFileName(m_index));
}

bool Profile::Store(const std::string& profileRoot, std::string* failure) const {
    const std::string folder = Folder(profileRoot);
    StdLib::LogStream() << "Profile::Store " << folder << '\n';
    const std::string file = FileName(profileRoot);
    if (m_refused) {
        StdLib::LogStream() << "Profile::Store " << file << " left as it is: it could not be read" << '\n';
        return false;
    }
    if (m_newer) {
        // Written as version 1 it would lose what the newer game stored in it.
        if (!m_newerSaid)
            xConsole::eWriter(xConsole::MODE_NORMAL)
                << "Profile " << xIo::xRepository::DiskName(file) << " is of a newer version: it is kept as it is and not written"
                << xConsole::endl;
        m_newerSaid = true;
        return true;
    }
    // A file the disk holds already as it would be written is not written again: a run that changed
    // nothing in the profile writes nothing, so a profile folder it may only read fails none of its
    // runs.
    if (std::optional<std::string> bytes = xIo::ResourceBytes(file); bytes && *bytes == Text()) {
        StdLib::LogStream() << "Profile::Store " << file << " holds the profile already" << '\n';
        xIo::NoteWritten(file);
        m_fileText = std::move(*bytes);
        m_diskBytes = m_fileText;
        HoldFolder(profileRoot);
        return true;
    }
    StdLib::LogStream() << "Profile::Store Save " << file << '\n';
    // The writer makes the folder: one made for a file that then cannot be written is no profile's.
    std::error_code error;
    const std::string folderPath = xIo::xRepository::File(folder);
    const bool folderThere = !folderPath.empty() && std::filesystem::exists(folderPath, error);
    xIo::xSdl::eWriter writer(file);
    bool written = false;
    if (writer.IsOpen()) {
        StoreTo(writer);
        written = writer.Close();
    }
    if (!written) {
        if (!folderThere && !folderPath.empty()) std::filesystem::remove(folderPath, error);
        // A file the disk holds as this run has the profile loses nothing (a read-only profile
        // played without a change).
        if (!Changed() && !WrittenElsewhere(profileRoot)) return false;
        // Otherwise the player's progress stays unstored: said once while the write fails for the
        // same reason, and the run's exit code tells it (xIo::WritesOutstanding).
        const std::string why = !writer.OpenError().empty() ? writer.OpenError()
                                : writer.WriteError().empty() ? "the file could not be written"
                                                              : "the file could not be written: " + writer.WriteError();
        if (xIo::WriteFailureIsNews(file, why) && !failure)
            xConsole::eWriter(xConsole::MODE_ERROR) << "Cannot write the profile " << xIo::xRepository::DiskName(file) << ": "
                                                    << why << " (its changes are not stored)" << xConsole::endl;
        if (failure) *failure = xIo::xRepository::DiskName(file) + ": " + why;
        return false;
    }
    xIo::NoteWritten(file);
    m_fileText = Text();
    m_diskBytes = m_fileText;  // StoreTo writes what Text() gives
    HoldFolder(profileRoot);
    return true;
}

void Profile::HoldFolder(const std::string& profileRoot) const {
    if (m_folder && m_folder->Held()) return;
    const std::string path = xIo::xRepository::File(Folder(profileRoot));
    if (!path.empty()) m_folder = std::make_shared<const xPlatform::HeldFolder>(path);
}

bool Profile::InItsFolder(const std::string& profileRoot) const {
    const std::string path = xIo::xRepository::File(Folder(profileRoot));
    return m_folder && !path.empty() && m_folder->IsAt(path);
}

bool Profile::Replaced(const std::string& profileRoot) const {
    return m_folder ? !InItsFolder(profileRoot) : WrittenElsewhere(profileRoot);
}

bool Profile::Changed() const { return Text() != m_fileText; }

bool Profile::AsOnDisk(const std::string& profileRoot) const {
    return !m_refused && !m_newer && m_diskBytes && *m_diskBytes == Text() && !WrittenElsewhere(profileRoot);
}

bool Profile::WrittenElsewhere(const std::string& profileRoot) const {
    const std::string file = FileName(profileRoot);
    return (xIo::xRepository::Exist(file) ? xIo::ResourceBytes(file) : std::nullopt) != m_diskBytes;
}

std::string Profile::Text() const {
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(stream);
        Write(writer, false);
        writer.Close();
    }
    return stream.Take();
}

void Profile::StoreTo(xIo::xSdl::eWriter& writer) const { Write(writer, true); }

void Profile::Write(xIo::xSdl::eWriter& writer, bool say) const {
    using xIo::xSdl::endl;
    writer["version"] << kVersion << endl;
    {
        xIo::xSdl::eWriter::eBlock block(writer, "campaigns");
        writer << endl;
        if (say) m_statistics.Store(writer);
        else m_statistics.Write(writer);
    }
    {
        xIo::xSdl::eWriter::eBlock block(writer, "single_missions");
        writer << endl;
    }
    {
        xIo::xSdl::eWriter::eBlock block(writer, "multiplayer_missions");
        writer << endl;
    }
    {
        xIo::xSdl::eWriter::eBlock block(writer, "gamespy");
        writer << endl;
        StoreOnlineAccount(writer);
    }
    {
        xIo::xSdl::eWriter::eBlock block(writer, "last_saves");
        writer << endl;
        SaveLoad::StoreLastSaves(writer);
    }
}

Profile::eLoaded Profile::Load(const std::string& profileRoot, bool make, std::string* unwritten) {
    const std::string folder = Folder(profileRoot);
    const std::string file = FileName(profileRoot);
    // The folder is held before its file is read, so that the folder held is the one the bytes
    // came from even when another run moves it aside in between; and the bytes are read once, so
    // that a file gone between a look and its read is missing, never an empty profile.
    HoldFolder(profileRoot);
    std::optional<std::string> bytes = xIo::xRepository::Exist(file) ? xIo::ResourceBytes(file) : std::nullopt;
    const bool exists = bytes.has_value();
    if (!exists && !make) {
        m_folder.reset();
        return eLoaded::MISSING;
    }
    m_refused = false;
    m_newer = false;
    m_newerSaid = false;
    bool read = true;
    m_diskBytes = std::move(bytes);
    if (!exists) {
        // The account and the last save names are the game's, not the profile's (Reset keeps
        // them): a profile made while another is active is first written with that one's.
        if (Store(profileRoot, unwritten)) eEvent(EV_PROFILE_CREATED).Send();
    } else {
        // Loaded again unchanged (the start-up, then the main menu), the file is not reported again.
        m_say = m_said.First(file + '\n' + m_diskBytes.value_or(""));
        try {
            // The bytes kept are the ones read: another run may write the file meanwhile.
            const std::string canonical = xIo::xRepository::Name(file);
            xIo::xSdl::eReader reader = xIo::xSdl::eReader::FromText(m_diskBytes.value_or(""), canonical.empty() ? file : canonical);
            LoadFrom(reader);
            if (!m_newer) m_said.Forget();
        } catch (const xIo::xSdl::EFormat& error) {
            if (m_say) xDebug::Failure(std::string("Profile ") + error.what() + " (the file is left as it is)");
            m_refused = true;
            read = false;
        }
        m_say = true;
    }
    // The folder it was read from, or the one its new file made: a save goes there only while it
    // is still this profile's.
    HoldFolder(profileRoot);
    // A new profile lists its own (empty) saves folder too, never the last profile's.
    m_saves.SetProfileFolder(xIo::JoinName(folder, "saves"));
    m_fileText = Text();
    return read ? eLoaded::READ : eLoaded::REFUSED;
}

void Profile::LoadFrom(xIo::xSdl::eReader& reader) {
    bool newer = false;
    ProfileContents read = Read(reader, Contents(), newer, m_say);
    // Nothing changes unless the whole file was read.
    m_newer = newer;
    Take(std::move(read));
}

ProfileContents Profile::Contents() const {
    ProfileContents contents;
    contents.statistics = m_statistics;
    contents.nick = nick;
    contents.email = email;
    contents.lastSingleSave = SaveLoad::LastSingleSaveName().Get();
    contents.lastCampaignSave = SaveLoad::LastCampaignSaveName().Get();
    return contents;
}

void Profile::Take(ProfileContents contents) {
    m_statistics = std::move(contents.statistics);
    nick = std::move(contents.nick);
    email = std::move(contents.email);
    SaveLoad::LastSingleSaveName().Set(contents.lastSingleSave);
    SaveLoad::LastCampaignSaveName().Set(contents.lastCampaignSave);
}

ProfileContents Profile::Read(xIo::xSdl::eReader& reader, const ProfileContents& start, bool& newer, bool sayNewer) {
    CampaignStatistics statistics;
    std::string readNick = start.nick, readEmail = start.email;
    std::string single = start.lastSingleSave, campaign = start.lastCampaignSave;
    // The game writes every float of a profile as a number; an infinity or a NaN would be taken into
    // a hero's purse or statistics and written back.
    reader.FiniteFloats(true);
    reader.WalkKnownOnce("profile", [&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        const std::string& key = it.Token();
        if (key == "version") {
            const int line = reader.PeekLexeme().line;
            int version = 0;
            reader >> version;
            newer = version > kVersion;
            if (newer && sayNewer) xDebug::Error(xIo::xRepository::DiskName(reader.ResourceName()), line, "Newer version!");
        } else if (key == "campaigns") {
            statistics.Load(reader);
        } else if (key == "gamespy") {
            ReadOnlineAccount(reader, readNick, readEmail);
        } else if (key == "last_saves") {
            SaveLoad::ReadLastSaves(reader, single, campaign);
        } else if (key == "single_missions" || key == "multiplayer_missions" || key == "player") {
            // Written empty ("player" by older games only); a newer game may keep more in them.
            reader.endb();
        }
        // Other keys (a newer game's own, which may hold a list under them) are passed over.
    }, {}, xIo::xSdl::eReader::eUnknownKeys::PASSED_OVER);
    return ProfileContents{std::move(statistics), std::move(readNick), std::move(readEmail), std::move(single), std::move(campaign)};
}

bool Profile::StoreOver(const std::string& profileRoot) {
    // Left as it is: it could not be read when loaded (Store says so and writes nothing).
    if (m_refused) return Store(profileRoot);
    const std::string file = FileName(profileRoot);
    const std::optional<std::string> bytes = xIo::xRepository::Exist(file) ? xIo::ResourceBytes(file) : std::nullopt;
    if (!bytes) return Store(profileRoot);
    ProfileContents base;
    ProfileContents theirs;
    bool newer = false;
    try {
        // This run's file as it last read or wrote it: Text() in the form the game writes.
        xIo::xSdl::eReader was = xIo::xSdl::eReader::FromText(m_fileText, file);
        bool ignored = false;
        base = Read(was, Contents(), ignored, false);
        const std::string canonical = xIo::xRepository::Name(file);
        xIo::xSdl::eReader disk = xIo::xSdl::eReader::FromText(*bytes, canonical.empty() ? file : canonical);
        // A block the other run's file lacks is one it left as it was.
        theirs = Read(disk, base, newer, true);
    } catch (const xIo::xSdl::EFormat& error) {
        // Left as it is, so this run's changes are not stored: said once while the file stays so,
        // and the run's exit code tells it, as a failed write's does.
        if (xIo::WriteFailureIsNews(file, error.what()))
            xDebug::Failure(std::string("Profile ") + error.what() + " (the file is left as it is)");
        return false;
    }
    Take(MergeProfileChanges(base, Contents(), theirs));
    if (newer) {
        // A newer game wrote it: kept as it is, as a newer file read at the start is.
        m_newer = true;
        m_fileText = Text();
        m_diskBytes = bytes;
        return Store(profileRoot);
    }
    if (Text() == *bytes) {
        // Nothing of this run's is missing from it.
        m_fileText = *bytes;
        m_diskBytes = bytes;
        return true;
    }
    return Store(profileRoot);
}

void Profile::Reset(bool withSaves) {
    // The saves go while the profile is still the one they belong to: their owner checks it.
    if (withSaves) m_saves.Clear();
    m_index = -1;
    m_statistics.Clear();
    m_refused = false;
    m_newer = false;
    m_newerSaid = false;
    m_fileText.clear();
    m_diskBytes.reset();
    m_folder.reset();
}

void Profile::StoreOnlineAccount(xIo::xSdl::eWriter& writer) const {
    writer["nick"] << nick << xIo::xSdl::endl;
    writer["email"] << email << xIo::xSdl::endl;
}

void Profile::LoadOnlineAccount(xIo::xSdl::eReader& reader) { ReadOnlineAccount(reader, nick, email); }

void Profile::ReadOnlineAccount(xIo::xSdl::eReader& reader, std::string& nickRead, std::string& emailRead) {
    reader.WalkKnownOnce("gamespy", [&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        if (it.Token() == "nick") reader >> nickRead;
        else if (it.Token() == "email") reader >> emailRead;
    }, {}, xIo::xSdl::eReader::eUnknownKeys::PASSED_OVER);
}

}  // namespace Game
