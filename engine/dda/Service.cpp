#include "engine/dda/Service.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/dda/LoadRequest.h"
#include "engine/dda/StoreRequest.h"
#include "engine/dda/Vector.h"
#include "engine/io/DiskName.h"
#include "engine/io/GetStream.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/io/WriteFailure.h"

namespace xDda::xService {

namespace {

// The names (and how many of each) the page declares in the level of `item`, from a run of its
// handler that matches nothing and so takes nothing.
std::map<string, int> LevelNames(eServer& server, xIo::xSdl::eReader& reader, ePath item, bool check) {
    item.back().index = -1;
    eLoadRequest request(reader, item, check);
    request.Run(server);
    return request.LevelNames();
}

void LoadLevel(eServer& server, xIo::xSdl::eReader& reader, const ePath& prefix, bool check) {
    std::map<string, int> seen;  // items per name in this block
    // The names the page declares in this level, from the last item's run while it took nothing:
    // an item none of them matches is passed over without running the page's handlers again, so
    // a file of many keys the page does not have is read in a time in proportion to its size.
    std::optional<std::map<string, int>> declared;
    while (!reader.End()) {
        if (reader.Peek() != xIo::xSdl::LEX_OPEN) {
            reader.SkipBlock(true);  // an unnamed value is no parameter
            continue;
        }
        reader.begb();
        const int depth = reader.Depth();
        const int first = reader.Peek();
        if (first != xIo::xSdl::LEX_IDENTIFIER && first != xIo::xSdl::LEX_STRING) {
            reader.endb();  // an unnamed block is no parameter
            continue;
        }
        const string name = reader.NextIdentifier();
        const auto known = declared ? declared->find(name) : std::map<string, int>::const_iterator{};
        // Items are counted by name only where a name the page has may match them: a file of
        // many names the page does not have keeps no count of each.
        const bool undeclared = declared && known == declared->end();
        ePath path = prefix;
        path.push_back({name, undeclared ? 0 : seen[name]++});
        bool loaded = false;
        bool kept = false;  // the item stays its key's one item in the block
        if (reader.End()) {
            // A bare key holds nothing to load, but it is an item of a name the page may have: as
            // after a value, another item of a name the page has once is that key given twice, and
            // of a name it has more than once an item of a list there.
            if (!declared) declared = LevelNames(server, reader, path, check);
            if (const auto at = declared->find(name); at != declared->end()) {
                kept = true;
                if ((at->second > 1 || path.back().index >= at->second) && reader.Depth() == depth) reader.ListItem();
            }
        } else if (undeclared || (declared && path.back().index >= known->second)) {
            // As the page's run would find it: nothing matches, and a name it declares at another
            // number is a list of items in the stored level.
            if (known != declared->end() && reader.Depth() == depth) reader.ListItem();
        } else {
            eLoadRequest request(reader, path, check);
            request.Run(server);
            loaded = request.MatchedParam() || request.MatchedSublevel();
            // A value taken may change what the page declares: its next item runs it again.
            if (loaded) declared.reset();
            else declared = request.LevelNames();
            // A name the page declares more than once is a list of items in the stored level.
            if (request.Repeated() && reader.Depth() == depth) reader.ListItem();
            if (reader.Depth() < depth) reader.Fail("the value of " + xIo::xSdl::Quoted(name) + " was read past the end of its item");
            if (request.MatchedSublevel() && reader.Depth() == depth) LoadLevel(server, reader, path, check);
        }
        // An item nothing on the page takes is passed over, however often it comes: unread, no
        // copy of it is chosen over another.
        if (!loaded && !kept && reader.Depth() == depth) reader.PassedOver();
        while (reader.Depth() > depth) reader.endb();
        reader.endb();
    }
}

}  // namespace

void Store(eServer& server, xIo::xSdl::eWriter& writer) {
    if (auto* vector = dynamic_cast<eGenericVector*>(&server)) {
        vector->StoreItems(writer);
        return;
    }
    eStoreRequest request(writer);
    request.Run(server);
}

namespace {

void LoadOrCheck(eServer& server, xIo::xSdl::eReader& reader, bool check) {
    if (auto* vector = dynamic_cast<eGenericVector*>(&server)) {
        vector->LoadItems(reader, check);
        return;
    }
    LoadLevel(server, reader, {}, check);
}

}  // namespace

void Load(eServer& server, xIo::xSdl::eReader& reader) { LoadOrCheck(server, reader, false); }

void Check(eServer& server, xIo::xSdl::eReader& reader) { LoadOrCheck(server, reader, true); }

bool Store(eServer& server, std::string_view resourceName) {
    try {
        xIo::xSdl::eWriter writer(resourceName);
        if (!writer.IsOpen()) {
            // Stored at every switch of profile: a folder that stays unwritable is said once.
            if (xIo::WriteFailureIsNews(resourceName, writer.OpenError()))
                xDebug::Error(
                    "xDda", 0,
                    format("%1%: cannot create the file: %2%", xIo::xRepository::DiskName(resourceName), writer.OpenError()));
            return false;
        }
        writer.begb();
        Store(server, writer);
        writer.endbl();
        if (!writer.Close()) {
            // The system's reason (a full disk, a file too large, a failed sync or rename) is the
            // player's only clue to what to mend.
            const std::string why = writer.WriteError().empty() ? "the file could not be written"
                                                                : "the file could not be written: " + writer.WriteError();
            if (xIo::WriteFailureIsNews(resourceName, why))
                xDebug::Error("xDda", 0, format("%1%: %2%", xIo::xRepository::DiskName(resourceName), why));
            return false;
        }
        xIo::NoteWritten(resourceName);
        return true;
    } catch (const std::exception& error) {
        xDebug::Error("xDda", 0, format("%1%: %2%", xIo::xRepository::DiskName(resourceName), error.what()));
        return false;
    }
}

namespace {

// Opens the resource to read. `found` tells whether it was there: one that is gone is simply
// missing, and a failed open of one that is there (a folder of the file's name) is an error to
// report. A file that was gone at the open and is there at the look that follows was made anew
// between the two - another run on the same profile folder deletes a slot's folder and writes its
// option file again - so it is opened once more; the twice-seen failure of a file that stays is
// the error.
std::unique_ptr<xIo::eStream> OpenToRead(std::string_view resourceName, bool& found) {
    found = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (std::unique_ptr<xIo::eStream> stream = xIo::GetStream(resourceName, xIo::STREAM_READ)) {
            found = true;
            return stream;
        }
        found = xIo::xRepository::Exist(resourceName);
        if (!found) return nullptr;
    }
    return nullptr;
}

// The refusals of players' files said in this run: the file and the text said refused last. A file
// read again unchanged (at every switch of profile and at the main menu) is not refused again in
// words; another text, or the file after it was taken, is news.
std::mutex g_refusalsMutex;
std::map<std::string, std::string, std::less<>>& RefusalsSaid() {
    static std::map<std::string, std::string, std::less<>> said;
    return said;
}

// Whether a refusal of the file with this text is to be said; from now on it counts as said.
bool RefusalIsNews(const std::string& name, const std::string& text) {
    const std::lock_guard<std::mutex> lock(g_refusalsMutex);
    auto [at, added] = RefusalsSaid().try_emplace(name, text);
    if (added) return true;
    if (at->second == text) return false;
    at->second = text;
    return true;
}

// The file was taken: its next refusal is news.
void NoteTaken(const std::string& name) {
    const std::lock_guard<std::mutex> lock(g_refusalsMutex);
    RefusalsSaid().erase(name);
}

// `say`: whether a refusal is reported.
bool LoadTextSaying(eServer& server, const std::string& text, const std::string& name, bool playersFile, bool say);

}  // namespace

bool LoadText(eServer& server, const std::string& text, const std::string& name, bool playersFile) {
    return LoadTextSaying(server, text, name, playersFile, true);
}

namespace {

bool LoadTextSaying(eServer& server, const std::string& text, const std::string& name, bool playersFile, bool say) {
    // One unnamed block and nothing after it; `load` reads its items.
    const auto read = [&](bool check) {
        xIo::xSdl::eReader reader = xIo::xSdl::eReader::FromText(text, name);
        if (playersFile) ReadAsPlayersFile(reader);
        if (!reader.Check(xIo::xSdl::LEX_OPEN)) reader.Fail("a data-definition file is one block");
        if (check) Check(server, reader);
        else Load(server, reader);
        reader.endb();
        if (!reader.CheckEOF()) reader.Fail("data after the end of the block");
    };
    std::string before;
    try {
        before = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& writer) { Store(server, writer); });
        // The whole file is read first without taking a value, so a damaged one - its syntax, a
        // key given twice, a value that is no finite number or outside its range - changes
        // nothing: no value of it and nothing a new value sets off.
        read(true);
        read(false);
        return true;
    } catch (const std::exception& error) {
        // A page that reads values by hand, past Exchange and its kin, may have taken some in the
        // check or the load: they are put back as they were.
        if (!before.empty() && xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& writer) { Store(server, writer); }) != before) {
            try {
                xIo::xSdl::eReader restore = xIo::xSdl::eReader::FromText(before, name);
                Load(server, restore);
            } catch (const std::exception& again) {
                xDebug::Error("xDda", 0,
                              format("%1%: the values before the load could not be put back: %2%",
                                     xIo::xRepository::DiskName(name), again.what()));
            }
        }
        const auto* bad = dynamic_cast<const xIo::xSdl::EFormat*>(&error);
        // An EFormat names the file, the line and the column.
        if (say)
            xDebug::Error(
                "xDda", 0,
                bad ? std::string(error.what()) : format("%1%: %2%", xIo::xRepository::DiskName(name), error.what()).str());
        return false;
    }
}

// A player's file may be missing, and is read by its rules.
bool LoadResource(eServer& server, std::string_view resourceName, bool playersFile, bool& found) {
    const std::string canonical = xIo::xRepository::Name(resourceName);
    const std::string name = canonical.empty() ? std::string(resourceName) : canonical;
    std::unique_ptr<xIo::eStream> stream = OpenToRead(resourceName, found);
    if (!stream) {
        if (found || !playersFile)
            xDebug::Error("xDda", 0, format("%1%: no such resource", xIo::xRepository::DiskName(resourceName)));
        // A player's file gone: one written there later is another.
        if (!found && playersFile) NoteTaken(std::string(resourceName));
        return false;
    }
    if (playersFile && stream->Size() > MAX_PLAYERS_FILE_BYTES) {
        // Refused unread, as a damaged file is: nothing the game wrote is of that size.
        const std::size_t size = stream->Size();
        stream.reset();
        if (RefusalIsNews(std::string(resourceName), "size " + std::to_string(size)))
            xDebug::Error("xDda", 0,
                          format("%1%: %2% bytes, more than a player's file holds (%3%)", xIo::xRepository::DiskName(resourceName),
                                 size, MAX_PLAYERS_FILE_BYTES));
        return false;
    }
    const std::string text = stream->ReadAll();
    stream.reset();
    if (!playersFile) return LoadTextSaying(server, text, name, false, true);
    const bool loaded = LoadTextSaying(server, text, name, true, RefusalIsNews(std::string(resourceName), text));
    if (loaded) NoteTaken(std::string(resourceName));
    return loaded;
}

}  // namespace

bool Load(eServer& server, std::string_view resourceName) {
    bool found = false;
    return LoadResource(server, resourceName, false, found);
}

bool LoadIfPresent(eServer& server, std::string_view resourceName, bool& found) {
    return LoadResource(server, resourceName, true, found);
}

void ReadAsPlayersFile(xIo::xSdl::eReader& reader) {
    // A strict reader takes each key of a block once; the loads of a page walk nothing else.
    reader.StrictWalks(true);
    reader.FiniteFloats(true);
}

}  // namespace xDda::xService
