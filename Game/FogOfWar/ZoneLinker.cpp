/*
 * Keeps a list of mission zones and moves them to the entity's position on each quant
 * notification. The string of names separated by spaces is the form that is saved, edited and
 * copied from a prototype; Rebuild turns it into links of id and zone pointer, and must follow
 * whenever the string is replaced. LinkZone instead extends both together.
 */
#include "Game/FogOfWar/ZoneLinker.h"

#include <sstream>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Utility/BrowseLists.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Zone.h"

namespace Game {

namespace {

xHelper::eZone* FindMissionZone(const eTag& id) {
    const xHelper::eMissionZones* zones = xHelper::eMissionZones::Get();
    return zones ? zones->Find(id) : nullptr;
}

}  // namespace

void ZoneLinker::LinkZone(xHelper::eZone* zone) {
    if (!zone) return;
    for (const Link& link : m_links)
        if (link.zone == zone) return;
    m_links.push_back({zone, zone->Id()});
    // The leading space is the separator: linking a and then b to an empty list gives " a b", and
    // Rebuild's token reading ignores the extra space in front.
    m_names += " " + zone->Id().str();
}

void ZoneLinker::Rebuild() {
    std::istringstream tokens(m_names);
    std::vector<string> ids;
    for (string token; tokens >> token;) ids.push_back(token);
    m_links.resize(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        m_links[i].id = eTag(ids[i]);
        // This may be null when the zone is not there yet; the link is kept with its id so that
        // Follow can try again.
        m_links[i].zone = FindMissionZone(m_links[i].id);
    }
}

void ZoneLinker::Follow() {
    if (!Owner()) return;
    for (Link& link : m_links) {
        // Only unresolved links are looked up, on each pass until the zone is found.
        if (!link.zone) link.zone = FindMissionZone(link.id);
        if (link.zone) link.zone->Position(Owner()->Position());
    }
}

void ZoneLinker::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    if (notify.Code() == xEntity::NC_Attach::ID) {
        Notify(xEntity::NC_Dda::ID);
        Notify(xEntity::NC_Quant::ID);
    } else if (notify.Code() == xEntity::NC_Quant::ID) {
        Follow();
    }
}

void ZoneLinker::DDA_Handle() {
    xEntity::eExtender::DDA_Handle();
    // Stored data keeps the names under "l_zones" (Store, LoadIt); the page is the editor's only.
    const xDda::eContext* context = xDda::eContext::current;
    if (context && (context->Kind() == xDda::REQUEST_LOAD || context->Kind() == xDda::REQUEST_STORE)) return;
    xDda::eValueInfo info = xDda::eValueInfo::Default();
    info.browse = &Utility::GetZones;
    string names = m_names;
    if (Utility::DDAParamString("Zones", &names, info)) {
        Utility::DDAReadString(&names);
        m_names = names;
        Rebuild();
    }
}

void ZoneLinker::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    writer["l_zones"] << m_names << xIo::xSdl::endl;
}

void ZoneLinker::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("l_zones")) {
        m_names = it.reader.GetString();
        Rebuild();
    }
    xEntity::eExtender::LoadIt(it);
}

void ZoneLinker::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const auto* source = dynamic_cast<const ZoneLinker*>(prototype);
    // With a prototype of another type, or this object itself, the present names and links stay.
    if (!source || source == this) return;
    m_names = source->m_names;
    // Pointers are not taken from the prototype but looked up again from the names.
    Rebuild();
}

void LinkZoneToEntity(xEntity::eEntity* entity, xHelper::eZone* zone) {
    if (ZoneLinker* linker = xEntity::Extender<ZoneLinker>(entity)) linker->LinkZone(zone);
}

// An unknown id gives a null zone, which LinkZone ignores.
void LinkZoneIdToEntity(xEntity::eEntity* entity, const eTag& id) { LinkZoneToEntity(entity, FindMissionZone(id)); }

}  // namespace Game
