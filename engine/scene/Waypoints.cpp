/*
 * Keeps the mission's waypoints in a std::map keyed by id, which gives the id order of Waypoints()
 * and of the stored blocks. Store writes one block per point, and LoadIt, called item by item,
 * reads each block back through Add. Links between points are plain ids, not pointers, so they can
 * be read before their targets exist and are checked once the items are through.
 */
#include "engine/scene/Waypoints.h"

#include <algorithm>

#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace xHelper::xWaypoint {

using xIo::xSdl::endl;

xScene::eExtender::eIR_Info eWaypoints::static_info;

eWaypoints* eWaypoints::Get() { return SE_Get<eWaypoints>(static_info); }

const eWaypoint* eWaypoints::Find(int id) const {
    auto it = m_points.find(id);
    return it == m_points.end() ? nullptr : &it->second;
}

eWaypoint* eWaypoints::Add(int id, const Vec3& position, const eTag& group) {
    // try_emplace leaves an existing point untouched, so a taken id changes nothing. The id is
    // also copied into the point, and key and field must agree. Map nodes do not move, so the
    // pointer lasts until that point is erased.
    auto [it, added] = m_points.try_emplace(id);
    if (!added) return nullptr;
    it->second.id = id;
    it->second.position = position;
    it->second.group = group;
    return &it->second;
}

bool eWaypoints::Delete(int id) { return m_points.erase(id) != 0; }

std::vector<const eWaypoint*> eWaypoints::Waypoints() const {
    std::vector<const eWaypoint*> list;
    for (const auto& [id, point] : m_points) list.push_back(&point);
    return list;
}

std::vector<eTag> eWaypoints::Groups() const {
    std::vector<eTag> groups;
    for (const auto& [id, point] : m_points) {
        // Points without a group are left out; the linear search drops repeats, so groups b, none,
        // a, b give a, b after the sort.
        if (!point.group.str().empty() && std::find(groups.begin(), groups.end(), point.group) == groups.end())
            groups.push_back(point.group);
    }
    std::sort(groups.begin(), groups.end());
    return groups;
}

void eWaypoints::Store(xIo::xSdl::eWriter& w, const eResource* prototype) {
    eExtender::Store(w, prototype);
    for (const auto& [id, p] : m_points) {
        w.begb("waypoint") << id << endl;
        w["position"] << p.position.x << p.position.y << p.position.z << endl;
        if (!p.group.str().empty()) w["group"] << p.group.str() << endl;
        // An empty list is not written; a block without "next" loads as an empty list again.
        if (!p.next.empty()) {
            w["next"];
            for (int n : p.next) w << n;
            w << endl;
        }
        w.endbl();
    }
}

void eWaypoints::LoadIt(xIo::xSdl::eReaderIterator& it) {
    xIo::xSdl::eReader& r = it.reader;
    if (it.Named() && it.Token() == "waypoint") {
        r.ListItem();
        int id = 0;
        r >> id;
        Vec3 position;
        eTag group;
        std::vector<int> next;
        // The fields are gathered in locals first, so they may come in any order; names not
        // handled here are passed over.
        r.Walk([&](xIo::xSdl::eReaderIterator& item) {
            if (!item.Named()) return;
            if (item.Token() == "position") {
                position.x = r.ReadCoordinate("position");
                position.y = r.ReadCoordinate("position");
                // The height may be left out: {position 10 12} keeps the z that Vec3 starts with.
                if (!r.End()) position.z = r.ReadCoordinate("position");
            } else if (item.Token() == "group") {
                group = eTag(r.GetString());
            } else if (item.Token() == "next") {
                while (!r.End()) next.push_back(r.GetInt());
            }
        });
        eWaypoint* point = Add(id, position, group);
        if (!point) r.Fail("helper/waypoints: the waypoint " + std::to_string(id) + " is there twice");
        point->next = std::move(next);
        // Set before the base LoadIt below, which runs for every item, including this one.
        it.consumed = 1;
    } else if (it.Last()) {
        // The links wait for the last step because "next" may point forward: waypoint 1 may lead
        // to 2 before 2 has been read.
        for (const auto& [id, p] : m_points) {
            for (int n : p.next) {
                if (!Find(n))
                    r.Fail("helper/waypoints: the waypoint " + std::to_string(id) + " leads to " + std::to_string(n) +
                           ", which does not exist");
            }
        }
    }
    eExtender::LoadIt(it);
}

}  // namespace xHelper::xWaypoint
