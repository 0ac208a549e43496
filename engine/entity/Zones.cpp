/*
 * Keeps an entity's list of zones, reads and writes it as text, and moves the world areas along
 * with the owner. Changes made through the list end in Changed(), which tells the owner that its
 * spatial shape is different. Attaching, placement and spawning arrive through OnNotify and lead
 * to UpdateAreas; spawning may also lead to a path network update. An instance first copies its
 * prototype's zones, and a stored block read afterwards replaces them.
 */
#include "engine/entity/Zones.h"

#include "engine/entity/AreaIO.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/io/Sdl/Writer.h"

namespace xEntity {

using xIo::xSdl::endl;

namespace {

void WriteZones(xIo::xSdl::eWriter& w, const std::vector<std::unique_ptr<eZone>>& zones, bool obstacles) {
    if (!obstacles) w["obstacles"] << false << endl;
    for (const auto& zone : zones) {
        // Empty places are not written, so indexes close up on reading: of three zones with the
        // middle one deleted, the last comes back at index 1. Only ids hold across a save.
        if (!zone) continue;
        w.begb("zone") << zone->Id().str() << endl;
        if (zone->Flags() != 0 || zone->Word() != eZone::WORD_ENABLED)
            w["flags"] << static_cast<int>(zone->Flags()) << zone->Word() << endl;
        if (zone->Obstacle()) w["obstacle"] << endl;
        WriteArea(w, zone->Area(), zone->Rotate());
        w.endbl();
    }
}

std::string ZonesText(const std::vector<std::unique_ptr<eZone>>& zones, bool obstacles) {
    return xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { WriteZones(w, zones, obstacles); });
}

}  // namespace

std::vector<eZone*> eZones::Zones() const {
    std::vector<eZone*> list;
    for (const auto& zone : m_zones) list.push_back(zone.get());
    return list;
}

eZone* eZones::At(int index) const {
    // Null covers both an index out of range, including the -1 of FindId, and an emptied place.
    return index >= 0 && index < Count() ? m_zones[static_cast<size_t>(index)].get() : nullptr;
}

int eZones::FindId(const eTag& id) const {
    if (id.str().empty()) return -1;
    for (size_t i = 0; i < m_zones.size(); ++i) {
        if (m_zones[i] && m_zones[i]->Id() == id) return static_cast<int>(i);
    }
    return -1;
}

eZone* eZones::Find(const eTag& id) const { return At(FindId(id)); }

// The pointer lasts only until the zone is next placed, because eZone::Place replaces the world
// area object instead of changing it.
const xGeometry::eBoundingObject* eZones::GetArea(const eTag& id) const {
    const eZone* zone = Find(id);
    return zone ? &zone->WorldArea() : nullptr;
}

eZone* eZones::Add(const eTag& id, std::unique_ptr<xGeometry::eBoundingObject> area) {
    // A refused area is freed here, since the caller has already given up ownership.
    if (id.str().empty() || !area || Find(id)) return nullptr;
    // New zones go at the end, even when a deletion left an empty place earlier in the list.
    m_zones.push_back(std::make_unique<eZone>(id, std::move(area)));
    eZone* zone = m_zones.back().get();
    if (Owner()) zone->Place(Owner()->Matrix());
    Changed();
    return zone;
}

bool eZones::Delete(int index) {
    if (!At(index)) return false;
    // Resetting the slot instead of erasing it keeps the indexes of later zones valid, so every
    // walk over m_zones has to test for null.
    m_zones[static_cast<size_t>(index)].reset();
    Changed();
    return true;
}

void eZones::CopyAreas(const eZones& source, int) {
    m_zones.clear();
    for (const auto& zone : source.m_zones) m_zones.push_back(zone ? std::make_unique<eZone>(*zone) : nullptr);
    m_obstacles = source.m_obstacles;
    // The clones still carry world areas from where the source stood, so they are placed again for
    // this owner.
    UpdateAreas();
}

void eZones::EnableObstacles(bool enable) {
    // An unchanged setting returns early, so the owner is not reported as spatially changed for
    // nothing.
    if (m_obstacles == enable) return;
    m_obstacles = enable;
    Changed();
}

void eZones::UpdateAreas() {
    if (const eEntity* owner = Owner()) {
        for (const auto& zone : m_zones) {
            if (zone) zone->Place(owner->Matrix());
        }
    }
    // Reported once after the whole walk, so whoever reads the shape finds all the zones already
    // moved.
    Changed();
}

namespace {
ePnetWriter g_pnetWriter = nullptr;
}  // namespace

void SetPnetWriter(ePnetWriter writer) { g_pnetWriter = writer; }

void eZones::UpdatePnet() {
    // The count rises even when no writer is installed or the owner is raw, so it counts requests,
    // not writes.
    ++m_pnetUpdates;
    if (g_pnetWriter && Owner() && !Owner()->Raw()) g_pnetWriter(Owner());
}

void eZones::Changed() {
    if (eEntity* owner = Owner()) owner->SpatialChanged();
}

// Attaching raises the placement and spawn codes in turn, so an extender added to an entity that
// already stands somewhere catches up on both. On spawn the areas are placed before the path
// network is updated, because the writer needs them where the entity stands.
void eZones::OnNotify(eNotify& notify) {
    if (notify.Code() == NC_Attach::ID) {
        Notify(NC_Placement::ID);
        Notify(NC_Spawn::ID);
    } else if (notify.Code() == NC_Placement::ID || notify.Code() == NC_Spawn::ID) {
        UpdateAreas();
        if (notify.Code() == NC_Spawn::ID) {
            for (const auto& zone : m_zones) {
                if (zone && zone->Obstacle()) {
                    UpdatePnet();
                    // One update serves the whole entity: three obstacle zones still give a single
                    // call.
                    break;
                }
            }
        }
    }
}

void eZones::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    eExtender::Store(writer, prototype);
    const auto* p = dynamic_cast<const eZones*>(prototype);
    // Comparing the written text covers ids, flags, obstacle marks and local areas at once. World
    // areas are not part of it, so merely moving an entity does not make its zones worth storing.
    if (p && ZonesText(p->m_zones, p->m_obstacles) == ZonesText(m_zones, m_obstacles)) return;
    WriteZones(writer, m_zones, m_obstacles);
}

void eZones::MakeInstance(const eResource* prototype, unsigned long flags) {
    eExtender::MakeInstance(prototype, flags);
    if (const auto* p = dynamic_cast<const eZones*>(prototype)) CopyAreas(*p);
}

void eZones::LoadIt(xIo::xSdl::eReaderIterator& it) {
    xIo::xSdl::eReader& reader = it.reader;
    // Reset for each block, so that reading a second one replaces the zones of the first instead
    // of adding to them.
    if (it.First()) m_loadedAny = false;
    if (it.Named() && it.Token() == "obstacles") {
        m_obstacles = reader.GetBool();
        it.consumed = 1;
    } else if (it.Named() && it.Token() == "zone") {
        reader.ListItem();
        // A stored list replaces the zones the instance took from its definition.
        if (!m_loadedAny) {
            // Cleared on the first zone only; the following zones of the same block are appended.
            m_zones.clear();
            m_loadedAny = true;
        }
        const string id = reader.GetString();
        if (id.empty()) reader.Fail("zones: a zone without a name");
        int flags = 0;
        // These defaults match what WriteZones leaves out, so a zone stored without flags reads
        // back as enabled with flag byte 0.
        unsigned word = eZone::WORD_ENABLED;
        bool obstacle = false;
        eStoredArea stored;
        reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
            if (!item.Named()) return;
            if (item.Token() == "flags") {
                reader >> flags;
                // The word is optional: "flags 64" alone sets the byte and leaves the word at 1.
                if (!reader.End()) reader >> word;
            } else if (item.Token() == "obstacle") {
                obstacle = reader.End() ? true : reader.GetBool();
            } else if (item.Token() == "area") {
                stored = ReadArea(reader);
            }
        });
        // Checked after the walk because the items of a zone may come in any order.
        if (!stored.area) reader.Fail("zones: the zone \"" + id + "\" has no area");
        // The prototype's zones are already gone here, so a stored zone may reuse one of their
        // ids; only a repeat within the block fails.
        if (Find(eTag(id))) reader.Fail("zones: the zone \"" + id + "\" is there twice");
        m_zones.push_back(std::make_unique<eZone>(eTag(id), std::move(stored.area)));
        eZone& zone = *m_zones.back();
        zone.Flags(static_cast<uint8_t>(flags));
        zone.Word(word);
        zone.Obstacle(obstacle);
        zone.Rotate(stored.rotate);
        if (Owner()) zone.Place(Owner()->Matrix());
        it.consumed = 1;
    } else if (it.Last()) {
        Changed();
    }
    eExtender::LoadIt(it);
}

eZones* Zones(const eEntity* entity) { return Extender<eZones>(entity); }

}  // namespace xEntity
