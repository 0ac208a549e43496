/*
 * Writes the scene's zones as named blocks and builds them again from such blocks. Store lets the
 * base extender write first, then adds one block per zone. LoadIt takes one item at a time, turns
 * a zone block into an Add call and hands the item on to the base.
 */
#include "engine/scene/MissionZones.h"

#include "engine/entity/AreaIO.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace xHelper {

using xIo::xSdl::endl;

xScene::eExtender::eIR_Info eMissionZones::static_info;

eMissionZones* eMissionZones::Get() { return SE_Get<eMissionZones>(static_info); }

void eMissionZones::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    eExtender::Store(writer, prototype);
    for (const eZone* zone : Zones()) {
        if (!zone) continue;
        writer.begb("zone") << zone->Id().str() << endl;
        writer["position"] << zone->Position().x << zone->Position().y << zone->Position().z << endl;
        // The radius form has no place for a centre, so only a circle centred on its position uses
        // it: centre 0 0 with radius 5 gives {radius 5}, while centre 1 0 goes out as an area.
        if (const auto* circle = dynamic_cast<const xGeometry::eCircle2*>(&zone->LocalArea());
            circle && circle->center == Vec2::ZERO) {
            writer["radius"] << circle->radius << endl;
        } else {
            xEntity::WriteArea(writer, zone->LocalArea(), false);
        }
        writer.endbl();
    }
}

void eMissionZones::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (it.Named() && it.Token() == "zone") {
        xIo::xSdl::eReader& reader = it.reader;
        reader.ListItem();
        const std::string id = reader.GetString();
        Vec3 position;
        float radius = 0.0f;
        std::unique_ptr<xGeometry::eBoundingObject> area;
        reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
            if (!item.Named()) return;
            if (item.Token() == "position") {
                position.x = reader.ReadCoordinate("position");
                position.y = reader.ReadCoordinate("position");
                // The height may be left out of a position.
                if (!reader.End()) position.z = reader.ReadCoordinate("position");
                item.consumed = 1;
            } else if (item.Token() == "radius") {
                radius = reader.ReadRadius("radius");
                item.consumed = 1;
            } else if (item.Token() == "area") {
                area = xEntity::ReadArea(reader).area;
                item.consumed = 1;
            }
        });
        if (id.empty()) reader.Fail("helper/zones: a zone without a name");
        // The zone is made after the walk, so the order of its items does not matter; an area wins
        // over a radius, and with neither the radius is 0.
        eZone* zone = area ? Add(eTag(id), position, std::move(area)) : Add(eTag(id), position, radius);
        if (!zone) reader.Fail("helper/zones: the zone \"" + id + "\" is there twice");
        it.consumed = 1;
    }
    eExtender::LoadIt(it);
}

}  // namespace xHelper
