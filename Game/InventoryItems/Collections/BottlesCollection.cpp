/*
 * Keeps the editable bottle prototypes in wraps and moves them between the set file and memory.
 * Reload reads the file through LoadFrom, and Save writes it through StoreTo to the editor's own
 * location. Callers mostly see the inner bottle: names and FindItem go through the wrap to the
 * bottle it holds, while the list itself stores wraps.
 */
#include "Game/InventoryItems/Collections/BottlesCollection.h"

#include <exception>
#include <filesystem>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/InventoryItems/Bottle/BottleWrap.h"
#include "Game/InventoryItems/Collections/BottleRenamedEventData.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/io/Name.h"
#include "engine/io/ProfileResource.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

BottlesCollection* BottlesCollection::Get() { return Utility::FindSceneExtender<BottlesCollection>(); }

const xScene::eExtender::eIR_Info& BottlesCollection::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<BottlesCollection>();
}

string BottlesCollection::GetItemEditorName(const InventoryItem& item) const {
    // The visible name belongs to the inner bottle; an item that is no wrap answers with its own.
    const auto* wrap = dynamic_cast<const BottleWrap*>(&item);
    return wrap ? wrap->GetWrappedEditorName().str() : item.GetEditorName().str();
}

bool BottlesCollection::Item_Name(InventoryItem& item, const string& name) {
    auto* wrap = dynamic_cast<BottleWrap*>(&item);
    if (!wrap) return true;
    // A copy is needed: the getter returns a reference to the very name that changes next, and
    // comparing through it would never show a difference.
    const eTag before = wrap->GetWrappedEditorName();
    wrap->SetWrappedEditorName(eTag(name));
    // Setting the same name sends no event, nor does naming an empty wrap, which ignores the name.
    if (before != wrap->GetWrappedEditorName())
        eEvent(BottleRenamedEventData::EVENT, new BottleRenamedEventData(before, wrap->GetWrappedEditorName())).Send();
    return true;
}

InventoryItem* BottlesCollection::FindItem(const string& name) const {
    // The base search yields the wrap, and callers get the bottle inside. A wrap without a bottle
    // gives null, just like an unknown name.
    auto* wrap = dynamic_cast<BottleWrap*>(InventoryItemsCollection::FindItem(name));
    return wrap ? wrap->GetBottle() : nullptr;
}

void BottlesCollection::Reload() {
    // Cleared before the check, so a missing resource does not leave old bottles in the list.
    Clear();
    if (!xIo::xRepository::Exist(GetPath())) {
        xDebug::Warning(1, "InventoryItems/Bottle/BottleCollection", 174,
                        "Can't load inventory items collection from resource " + GetPath() + ". Resource not found.");
        return;
    }
    try {
        xIo::xSdl::eReader reader(GetPath());
        LoadFrom(reader);
    } catch (const std::exception& e) {
        // Drops the wraps read before the failure, so a broken file gives an empty collection and
        // not half of one.
        Clear();
        xConsole::eWriter(xConsole::MODE_ERROR) << e.what() << xConsole::endl;
    }
}

void BottlesCollection::LoadFrom(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named() || item.Token() != "bottle_wrap") return;
        item.consumed = 1;
        item.reader.ListItem();
        auto wrap = std::make_shared<BottleWrap>();
        // A wrap whose type the factory does not know is still appended, but holds no bottle.
        wrap->Load(reader);
        Append(std::move(wrap));
    });
}

void BottlesCollection::StoreTo(xIo::xSdl::eWriter& writer) const {
    for (int i = 0; i < Count(); ++i) {
        writer.begb("bottle_wrap");
        // The wrap's own Save writes the type and the bottle; an empty wrap leaves an empty block.
        Item(i)->Save(writer);
        writer.endbl();
    }
}

void BottlesCollection::Save() {
    // The editor's data root in the profile, never the shipped data.
    const std::string resource = xIo::EditorResource(GetPath());
    // With no editor location there is nothing to write to, and the save ends without a message.
    if (resource.empty()) return;
    try {
        xIo::xSdl::eWriter writer(resource);
        if (!writer.IsOpen()) {
            xConsole::eWriter(xConsole::MODE_ERROR) << "Can't write " << resource << xConsole::endl;
            return;
        }
        StoreTo(writer);
        // Closed inside the try block, so an exception thrown while finishing the file is reported
        // as well.
        writer.Close();
    } catch (const std::exception& e) {
        xConsole::eWriter(xConsole::MODE_ERROR) << e.what() << xConsole::endl;
    }
}

BottleWrap* BottlesCollection::NewItem(const string& type) {
    // Tested first, because the wrap's constructor accepts an unknown type and would just stay
    // empty.
    if (!BottleFactory().Has(type)) return nullptr;
    auto wrap = std::make_shared<BottleWrap>(type);
    // The count is taken before the append: with two wraps present, a new "HealthPotion" is named
    // "HealthPotion_2".
    wrap->SetWrappedEditorName(eTag(type + "_" + std::to_string(Count())));
    // Fetched before the move, which leaves `wrap` null; the collection keeps the object alive for
    // the caller.
    BottleWrap* made = wrap.get();
    Append(std::move(wrap));
    return made;
}

// These are the factory's names, so each is a type that NewItem accepts.
std::vector<string> BottlesCollection::Item_GetList() { return BottleFactory().Names(); }

void ItemNameListBottles(std::vector<string>& names) {
    if (const BottlesCollection* collection = BottlesCollection::Get()) collection->ListNames(names);
}

}  // namespace Game
