/*
 * Keeps a list of guarding units and two radii around the owner, and turns the radii into
 * three-point patrol routes. Guards are compared by object id through soft links, so an entry
 * whose unit is gone matches no id. GetPatrolPoints also advances the start angle, so each answer
 * depends on the requests before it. The editor page and the loader write the same fields and test
 * one radius against the other, which makes the order of the two matter.
 */
#include "Game/EntityExtenders/GuardPoint.h"

#include <cmath>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/DebugDraw.h"

namespace Game {

namespace {

constexpr const char* SOURCE = "EntityExtenders/GuardPoint";
// Pi / 180: angles are kept in degrees, while std::cos and std::sin take radians, so 120 becomes
// about 2.094.
constexpr float DEG_TO_RAD = 0.017453292f;
constexpr eRGBAColor ZONE_COLOUR{0xFFFFFF00u};
constexpr eRGBAColor GUARD_COLOUR{0xFF000000u};

// A radius as data, a script or a save gives it: a length of the world, of either sign (the
// script command takes a mission's radii as they are, and so does the saved game after it).
float ReadGuardRadius(xIo::xSdl::eReader& reader, const char* item) {
    // The limit is twice the world bound on either side: a bound of 100 would admit -200 to 200.
    constexpr float WIDTH = 2.0f * xIo::xSdl::eReader::WORLD_BOUND;
    return reader.ReadFloatIn(item, -WIDTH, WIDTH);
}

}  // namespace

// A missing extender is not reported here, so callers have to test for null.
GuardPoint* GuardPoint::FromEntity(const xEntity::eEntity* entity) { return FindExtender<GuardPoint>(entity); }

bool GuardPoint::HasGuard(eEntityObjectId id) const {
    for (const auto& guard : m_guards)
        if (const xEntity::eEntity* unit = guard.Get(); unit && unit->Id() == id) return true;
    return false;
}

void GuardPoint::AddGuard(xEntity::eEntity* entity) {
    // Null is tested first because the duplicate check needs the entity's id.
    if (!entity || HasGuard(entity->Id())) return;
    m_guards.emplace_back(entity);
}

void GuardPoint::RemoveGuard(eEntityObjectId id) {
    for (auto it = m_guards.begin(); it != m_guards.end(); ++it) {
        if (const xEntity::eEntity* unit = it->Get(); unit && unit->Id() == id) {
            // Erasing invalidates the iterator, so the loop must be left at once.
            m_guards.erase(it);
            return;
        }
    }
    xDebug::Warning(0, SOURCE, 90, "Is not removed guard.");
}

std::array<Vec2, 3> GuardPoint::GetPatrolPoints() {
    // A ring under a metre wide (scripts may set such radii, or even a guard radius inside the
    // zone) has no choice of radius: nothing is drawn and the zone radius is taken.
    const float width = guardradius - zoneradius;
    // The finite test keeps an infinite width out of the integer cast, which would be undefined.
    // The fraction is dropped: radii 5 and 10.5 give n = 5.
    const int n = width >= 1.0f && std::isfinite(width) ? static_cast<int>(width) : 0;
    // Whether a number is drawn depends on the radii, so they must be equal on every peer or the
    // synchronised generators fall out of step.
    const uint32_t r = n > 0 ? xRnd::randomizer->Rand(static_cast<uint32_t>(n)) : 0;
    // With a zone radius of 5, a draw of 3 puts all three points on a circle of radius 8.
    const float radius = static_cast<float>(r) + zoneradius;

    const xEntity::eEntity* owner = Owner();
    const Vec3 centre = owner ? owner->Position() : Vec3::ZERO;
    std::array<Vec2, 3> points;
    for (int i = 0; i < 3; ++i) {
        // A start angle of 144 gives 144, 264 and 384 degrees; the last needs no wrapping, as
        // cosine and sine repeat every 360.
        const float angle = (startangle + 120.0f * static_cast<float>(i)) * DEG_TO_RAD;
        points[static_cast<size_t>(i)] = Vec2(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
    }
    startangle += deltaangle;
    // One subtraction is enough for a start angle below 360 and a step of at most 360: 288 + 144 =
    // 432 becomes 72.
    if (startangle >= 360.0f) startangle -= 360.0f;
    return points;
}

void GuardPoint::Paint() const {
    const xEntity::eEntity* owner = Owner();
    if (!debuginfo || !owner) return;
    xHelper::DrawGroundedCircle(owner->Position(), zoneradius, ZONE_COLOUR, 3.0f);
    xHelper::DrawGroundedCircle(owner->Position(), guardradius, GUARD_COLOUR, 3.0f);
}

void GuardPoint::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    // Of the four codes named on attach, only NC_Paint has a case here; the others get just the
    // base class handling above.
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Spawn::ID);
            Notify(xEntity::NC_Paint::ID);
            Notify(xEntity::NC_Placement::ID);
            break;
        case xEntity::NC_Paint::ID: Paint(); break;
        default: break;
    }
}

void GuardPoint::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    if (Utility::DDAParamBool("debug info", &debuginfo)) Utility::DDAReadBool(&debuginfo);

    // The page edits a local copy, so a refused number leaves the field as it was. With a guard
    // radius of 10, zone radii from 1 to 5 are accepted.
    float zone = zoneradius;
    if (Utility::DDAParamFloat("zone radius", &zone)) {
        const float v = Utility::DDAGetFloat();
        if (v >= MIN_ZONE_RADIUS && v <= guardradius - MIN_RING)
            zoneradius = v;
        else
            xDebug::Warning(0, SOURCE, 135,
                            format("Invalid radius, uses: (radius >= 1.0fm and radius <= guard radius - %1%m)", 5));
    }
    float guard = guardradius;
    if (Utility::DDAParamFloat("guard radius", &guard)) {
        // This is tested against the zone radius as it stands after the step above, so a new zone
        // radius already counts.
        const float v = Utility::DDAGetFloat();
        if (v >= zoneradius + MIN_RING)
            guardradius = v;
        else
            xDebug::Warning(0, SOURCE, 146, format("Invalid radius, uses: (radius >= zone radius + %1%m)", 5));
    }
    if (xDda::SublevelBegin("guards")) {
        // The count is a local copy too, so nothing entered here can change the list.
        int count = static_cast<int>(m_guards.size());
        Utility::DDAParamInt("count", &count, xDda::eValueInfo::WithFlag(0, true));
        xDda::SublevelEnd();
    }
    Utility::DDACloseIfDone();
}

void GuardPoint::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    writer["deltaangle"] << deltaangle << xIo::xSdl::endl;
    writer["startangle"] << startangle << xIo::xSdl::endl;
    // The zone radius goes before the guard radius because loading a definition tests the second
    // against the first. For radii 2 and 7 in the other order, 7 would be tested against the
    // default zone radius 5, need at least 10 and be refused.
    writer["zoneradius"] << zoneradius << xIo::xSdl::endl;
    writer["guardradius"] << guardradius << xIo::xSdl::endl;
    writer.begb("guards") << xIo::xSdl::endl;
    // Links whose unit is gone have no entity to write, so the saved list can be shorter than the
    // one in memory.
    for (const auto& guard : m_guards)
        if (guard.Get()) Utility::StoreEntityIdLine(writer, guard.Get());
    writer.endbl();
    writer["debuginfo"] << debuginfo << xIo::xSdl::endl;
}

// Each call handles the one item the iterator stands on, and the base class gets the same iterator
// afterwards whichever branch ran.
void GuardPoint::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    xIo::xSdl::eReader& reader = it.reader;
    if (cursor.Accept("deltaangle")) {
        deltaangle = Utility::ReadFiniteFloat(reader, "deltaangle");
    } else if (cursor.Accept("startangle")) {
        startangle = Utility::ReadFiniteFloat(reader, "startangle");
    } else if (cursor.Accept("zoneradius")) {
        // A saved game (read strictly) holds the radii the game played with, which a mission
        // script may have set closer than the editor allows: they come back as they were, or the
        // resumed game would send its guards elsewhere. Definitions and levels keep the limits.
        // Either is a length of the world, of any sign a script may give it.
        if (reader.StrictWalks())
            zoneradius = ReadGuardRadius(reader, "zoneradius");
        else if (const float v = ReadGuardRadius(reader, "zoneradius"); v >= MIN_ZONE_RADIUS)
            zoneradius = v;
        else
            xDebug::Warning(0, SOURCE, 301, "Uses (minRadius >= 1.0fm).");
    } else if (cursor.Accept("guardradius")) {
        // Only the non-strict path compares with the zone radius, using the value read so far.
        if (reader.StrictWalks())
            guardradius = ReadGuardRadius(reader, "guardradius");
        else if (const float v = ReadGuardRadius(reader, "guardradius"); v >= zoneradius + MIN_RING)
            guardradius = v;
        else
            xDebug::Warning(0, SOURCE, 315, format("Invalid radius, uses: (guardradius >= zoneradius + %1%m)", 5));
    } else if (cursor.Accept("guards")) {
        // The block replaces the list, including guards copied from a prototype, instead of adding
        // to it.
        m_guards.clear();
        while (!reader.End()) {
            eSoftLink<xEntity::eEntity> guard;
            if (!Utility::ReadEntityLink(reader, guard)) xDebug::Error(SOURCE, 332, "Guard entity not found!");
            m_guards.push_back(guard);
        }
    } else if (cursor.Accept("debuginfo")) {
        reader >> debuginfo;
    }
    xEntity::eExtender::LoadIt(it);
}

void GuardPoint::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const auto* source = dynamic_cast<const GuardPoint*>(prototype);
    // A prototype of another class, or the object itself, leaves the fields as they are.
    if (!source || source == this) return;
    deltaangle = source->deltaangle;
    startangle = source->startangle;
    zoneradius = source->zoneradius;
    guardradius = source->guardradius;
    // The links are copied, so the new instance refers to the same units as its prototype.
    m_guards = source->m_guards;
    debuginfo = source->debuginfo;
}

}  // namespace Game
