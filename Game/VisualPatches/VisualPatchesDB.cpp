/*
 * Turns the patches XML into a list of fixed capacity. Load only makes the stream; the caller
 * hands it to Parse, which empties the list, loads the document and adds one patch for each "item"
 * under the root. Other code reaches the data base through a global pointer that has to be set
 * first.
 */
#include "Game/VisualPatches/VisualPatchesDB.h"

#include <new>

#include "Game/Utility/GameDataTable.h"
#include "Game/Utility/ZORFileStreamIn.h"
#include "StdLibrary/Std/Assert.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "txml/Document.h"
#include "txml/Node.h"

namespace Game {

namespace {

constexpr const char* DB_SOURCE = "VisualPatches\\VisualPatchesDB";
VisualPatchesDB* g_visualPatches = nullptr;

void ReportBadStream(const std::string& name) {
    xDebug::Error(DB_SOURCE, 33, "Can't init VisualPatchesDB. Bad stream assigned. {stream = " + name + "}");
}

VisualPatch ReadPatch(const TXML::Node& item) {
    VisualPatch patch;
    patch.name = item.GetString("name");
    // An item without "entity" children still gives a patch, with an empty list, and takes up one
    // place.
    for (int i = 0; i < item.GetNodeCount(); ++i) {
        const TXML::Node& child = item.GetNode(i);
        if (child.GetName() != "entity") continue;
        VisualPatchEntity entity;
        entity.raw = child.GetString("raw");
        entity.new_mesh = child.GetString("new_mesh");
        entity.new_material = child.GetString("new_material");
        patch.entities.push_back(std::move(entity));
    }
    return patch;
}

}  // namespace

VisualPatchesDB* VisualPatchesDB::Instance() { return g_visualPatches; }
// Stores the pointer without owning it: the previous data base is not deleted, and the caller must
// keep the new one alive while it is set.
void VisualPatchesDB::SetInstance(VisualPatchesDB* db) { g_visualPatches = db; }

std::unique_ptr<StdLib::IStreamIn> VisualPatchesDB::Load() const { return std::make_unique<Utility::ZORFileStreamIn>(FILE); }

void VisualPatchesDB::Parse(StdLib::IStreamIn& stream) {
    // Emptied before the first check, so a return on failure leaves no patches of an earlier file.
    m_patches.Clear();
    const std::string name = stream.GetName();
    std::unique_ptr<TXML::Document> document(new (std::nothrow) TXML::Document);
    if (!document) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Can not create VisualPatchesDB XML Document. Not enough memory" << xConsole::endl;
        return;
    }
    // A missing file is a stream that cannot be read, like one the document refuses.
    if (!stream.IsOpened()) {
        ReportBadStream(name);
        return;
    }
    bool loaded = false;
    Utility::WithFileName(name, [&] { loaded = document->LoadFromStream(stream, TXML::Document::FormatAuto, name.c_str()); });
    if (!loaded) {
        ReportBadStream(name);
        return;
    }
    // A missing value throws out of ReadPatch before its patch is added: if the third item lacks
    // one, the first two are already in the list.
    Utility::WithFileName(name, [&] {
        const TXML::Node& root = document->GetRoot();
        for (int i = 0; i < root.GetNodeCount(); ++i) {
            const TXML::Node& child = root.GetNode(i);
            if (child.GetName() != "item") {
                // A child passed over here takes no place, as the room is checked only for items.
                xDebug::Error(DB_SOURCE, 53, "Error reading " + name);
                continue;
            }
            // Shipped data past the data base's room ends the program, naming the file.
            if (m_patches.Full()) StdLib::FatalError("%s: StackArray<%d>: overflow %d", name.c_str(), CAPACITY, CAPACITY + 1);
            m_patches.Add(ReadPatch(child));
        }
    });
}

}  // namespace Game
