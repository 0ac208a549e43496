/*
 * Tests kingdom names from a strict read against the scene's kingdoms, at once when there are some
 * and otherwise through a process-wide list of notes. A load clears old notes, reports each name
 * as it is read, and settles the notes when the kingdoms block ends.
 */
#include "Game/Kingdoms/SavedKingdomReferences.h"

#include <string>
#include <vector>

#include "Game/Kingdoms/Kingdoms.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"

namespace Game {

namespace {

struct NotedKingdom {
    eTag name;
    std::string file;
    int line = 0;
    int column = 0;
    std::string block;
};

// A depth and not a flag, so guards can nest: with two alive it is 2, and the inner one's end
// leaves 1, which still holds checks off.
int g_readingKingdom = 0;

std::vector<NotedKingdom>& Noted() {
    static std::vector<NotedKingdom> noted;
    return noted;
}

[[noreturn]] void RefuseKingdom(const NotedKingdom& reference) {
    throw xIo::xSdl::EFormat(reference.file, reference.line, reference.column,
                             "the kingdom " + xIo::xSdl::Quoted(reference.name.str()) + " is no kingdom of the save, in block \"" +
                                 reference.block + "\"");
}

}  // namespace

void CheckSavedKingdomReference(xIo::xSdl::eReader& reader, const eTag& name, int line, int column) {
    if (!reader.StrictWalks() || name.empty() || g_readingKingdom > 0) return;
    // The place is copied now because the reader will have moved on when a note is checked.
    NotedKingdom reference{name, reader.ResourceName(), line, column, reader.BlockPath()};
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (!kingdoms) return;
    // Before the kingdoms block the scene's list is still empty.
    if (kingdoms->Count() == 0) {
        Noted().push_back(std::move(reference));
        return;
    }
    if (!kingdoms->FindKingdom(KingdomDescriptor(name))) RefuseKingdom(reference);
}

void CheckNotedKingdomReferences(const Kingdoms& kingdoms) {
    std::vector<NotedKingdom> noted;
    // Emptying the shared list first means that a throw below leaves no notes for the next load.
    noted.swap(Noted());
    if (kingdoms.Count() == 0) return;
    for (const NotedKingdom& reference : noted)
        if (!kingdoms.FindKingdom(KingdomDescriptor(reference.name))) RefuseKingdom(reference);
}

void ForgetNotedKingdomReferences() { Noted().clear(); }

ReadingSavedKingdom::ReadingSavedKingdom() { ++g_readingKingdom; }

ReadingSavedKingdom::~ReadingSavedKingdom() { --g_readingKingdom; }

}  // namespace Game
