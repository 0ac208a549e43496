/*
 * Keeps two texts of type names per kingdom and answers whether a type is among them. Entries
 * arrive on two paths, kingdom events through HandleEvent and saved blocks through LoadIt, and
 * both search with Find first so that a kingdom has one entry. Loading and the edit page pass
 * their text through NormalizeList, because ListHolds depends on the blank after each name. Init
 * and Destroy switch the same set of event handlers on and off.
 */
#include "Game/Kingdoms/ProhibitedBuildingsNations.h"

#include <sstream>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Kingdoms/KingdomEventData.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Utility/BrowseLists.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/dda/Declare.h"
#include "engine/io/DiskName.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

constexpr const char* SOURCE = "Kingdoms/ProhibitedBuildingsNations";

// Data from the player's profile storage: saves, edited levels, missions a peer sent.
bool FromPlayer(const xIo::xSdl::eReader& reader) { return reader.ResourceName().starts_with('@'); }

// A list parameter of the page: the list's text with a choice list of types.
void ListParam(const char* name, string& list, xDda::eBrowseFunction browse) {
    xDda::eValueInfo info = xDda::eValueInfo::Default();
    info.kind = static_cast<uint8_t>((info.kind & ~0x32u) | 0x0Du);
    info.word1 |= 0x600u;
    info.browse = browse;
    if (!list.empty()) {
        info.flags |= 0x02u;
        info.mask |= 0x02u;
    }
    // The page works on a copy: when DDAParamString returns false the list stays as it was, and
    // otherwise the text is normalized before it replaces the list, so uneven spacing typed by
    // hand does no harm.
    string text = list;
    if (!Utility::DDAParamString(name, &text, info)) return;
    Utility::DDAReadString(&text);
    list = ProhibitedBuildingsNations::NormalizeList(text);
}

// The events the lists follows.
constexpr int EVENTS[] = {Kingdoms::EV_KINGDOM_ADDED, Kingdoms::EV_KINGDOM_LOADED, Kingdoms::EV_KINGDOM_REMOVED};

}  // namespace

// --- one kingdom's lists --------------------------------------------------------------------------

void ProhibitedBuildingsNations::DescriptorWithEntities::Save(xIo::xSdl::eWriter& writer) const {
    writer.begb("descriptor");
    descriptor.Save(writer);
    writer.endbl();
    writer["buildings"] << buildings << xIo::xSdl::endl;
    writer["units"] << units << xIo::xSdl::endl;
}

// The item is marked consumed first and the mark is taken back for an unknown name, so just the
// three names handled here count as read. A field the block lacks keeps its former value, which is
// empty in the fresh entry LoadIt passes.
void ProhibitedBuildingsNations::DescriptorWithEntities::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        it.consumed = 1;
        if (it.Token() == "descriptor")
            descriptor.Load(reader);
        else if (it.Token() == "buildings")
            buildings = NormalizeList(reader.GetString());
        else if (it.Token() == "units")
            units = NormalizeList(reader.GetString());
        else
            it.consumed = 0;
    });
}

// --- the lists --------------------------------------------------------------------------------------

ProhibitedBuildingsNations* ProhibitedBuildingsNations::Get() { return Utility::FindSceneExtender<ProhibitedBuildingsNations>(); }

const xScene::eExtender::eIR_Info& ProhibitedBuildingsNations::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<ProhibitedBuildingsNations>();
}

bool ProhibitedBuildingsNations::ListHolds(const string& list, const string& name) {
    if (name.empty()) return false;
    // The added blank rules out longer names that begin alike ("hut" against "hutch "), and the
    // test of the character before rules out those that end alike. A false hit must not end the
    // search: in "elf_archer archer " the name "archer" is found at 4 after '_', then at 11 after
    // a blank, which counts.
    const string listed = name + ' ';
    for (size_t at = list.find(listed); at != string::npos; at = list.find(listed, at + 1))
        if (at == 0 || list[at - 1] == ' ') return true;
    return false;
}

// Extraction splits at tabs and line breaks as well as blanks. Order and repeated names are kept,
// and a text without names gives an empty list.
string ProhibitedBuildingsNations::NormalizeList(const string& text) {
    std::istringstream names(text);
    string list;
    for (string name; names >> name;) list += name + ' ';
    return list;
}

// The pointer leads into m_entries itself, so do not keep it across RemoveKingdom: the place may
// then hold another kingdom's entry.
ProhibitedBuildingsNations::DescriptorWithEntities* ProhibitedBuildingsNations::Find(const KingdomDescriptor& kingdom) {
    for (DescriptorWithEntities& entry : m_entries)
        if (entry.descriptor == kingdom) return &entry;
    return nullptr;
}

const ProhibitedBuildingsNations::DescriptorWithEntities* ProhibitedBuildingsNations::Find(const KingdomDescriptor& kingdom) const {
    // The other overload changes nothing, so the cast merely shares its search; the result is
    // const again for the caller.
    return const_cast<ProhibitedBuildingsNations*>(this)->Find(kingdom);
}

bool ProhibitedBuildingsNations::IsBuildingProhibited(const KingdomDescriptor& kingdom, const string& type) const {
    const DescriptorWithEntities* entry = Find(kingdom);
    // A kingdom without an entry has nothing prohibited.
    return entry && ListHolds(entry->buildings, type);
}

bool ProhibitedBuildingsNations::IsUnitProhibited(const KingdomDescriptor& kingdom, const string& type) const {
    const DescriptorWithEntities* entry = Find(kingdom);
    return entry && ListHolds(entry->units, type);
}

bool ProhibitedBuildingsNations::AddKingdom(const KingdomDescriptor& kingdom) {
    // This comes before the test for a full list, so a kingdom that already has its entry causes
    // no error report at 16 entries. It also keeps the lists read from a saved block when the
    // kingdom's event arrives afterwards.
    if (Find(kingdom)) return false;
    if (m_entries.Full()) {
        // A kingdom made in the editor or a running game: refused, not the end of the program.
        xDebug::Error(SOURCE, 80,
                      format("the kingdom %1% gets no prohibited lists: a mission holds at most %2%", kingdom.GetName().str(), MAX_ENTRIES));
        return false;
    }
    DescriptorWithEntities entry;
    entry.descriptor = kingdom;
    m_entries.Add(std::move(entry));
    return true;
}

bool ProhibitedBuildingsNations::RemoveKingdom(const KingdomDescriptor& kingdom) {
    for (int i = 0; i < m_entries.Size(); ++i) {
        if (m_entries[i].descriptor == kingdom) {
            // Removal changes the size and the positions the loop runs over, so the method returns
            // at once; one entry per kingdom makes the first match enough.
            m_entries.RemoveAt(i);
            return true;
        }
    }
    return false;
}

void ProhibitedBuildingsNations::Init() {
    for (int id : EVENTS) SetHandler(id, true);
}

void ProhibitedBuildingsNations::Destroy() {
    for (int id : EVENTS) SetHandler(id, false);
}

void ProhibitedBuildingsNations::HandleEvent(const eEvent& event) {
    const auto* data = event.DataAs<KingdomEventData>();
    // An event without kingdom data is ignored. Of the three events followed, added and loaded
    // both lead to AddKingdom.
    if (!data) return;
    if (event.Id() == Kingdoms::EV_KINGDOM_REMOVED)
        RemoveKingdom(data->descriptor);
    else
        AddKingdom(data->descriptor);
}

void ProhibitedBuildingsNations::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xScene::eExtenderDDA::Store(writer, prototype);
    for (const DescriptorWithEntities& entry : m_entries) {
        writer.begb("kingdom");
        entry.Save(writer);
        writer.endbl();
    }
}

void ProhibitedBuildingsNations::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (it.Named() && it.Token() == "kingdom") {
        it.consumed = 1;
        it.reader.ListItem();
        // The kingdom is known only after its block has been read, so the block goes into a local
        // entry first. Replacing the old entry whole means that a list missing from the block ends
        // up empty and is not merged with the former one.
        DescriptorWithEntities loaded;
        loaded.Load(it.reader);
        if (DescriptorWithEntities* same = Find(loaded.descriptor)) {
            *same = std::move(loaded);
        } else {
            if (m_entries.Full()) {
                // The "17th" is MAX_ENTRIES + 1 written out: a new limit needs a new text here.
                const string text =
                    format("prohibited lists for a 17th kingdom (%1%): a mission holds at most %2%", loaded.descriptor.GetName().str(), MAX_ENTRIES)
                        .str();
                if (FromPlayer(it.reader)) it.reader.Fail(text);
                // Shipped data: reported with its file, then the fixed list's fatal error.
                xDebug::Error(SOURCE, 120, xIo::xRepository::DiskName(it.reader.ResourceName()) + ": " + text);
            }
            m_entries.Add(std::move(loaded));
        }
    }
    // The base class gets each item, kingdom blocks included; those arrive with `consumed` already
    // set.
    xScene::eExtenderDDA::LoadIt(it);
}

void ProhibitedBuildingsNations::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    for (DescriptorWithEntities& entry : m_entries) {
        // SublevelEnd belongs to a begun sublevel, so an entry whose SublevelBegin returns false
        // is skipped before both lists.
        if (!xDda::SublevelBegin(entry.descriptor.GetName().str())) continue;
        ListParam("Buidlings", entry.buildings, &Utility::GetRawBuildings);
        ListParam("Units", entry.units, &Utility::GetRawUnits);
        xDda::SublevelEnd();
    }
}

}  // namespace Game
