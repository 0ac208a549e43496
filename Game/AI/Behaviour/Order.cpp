/*
 * Builds, compares, saves and loads the order that a behaviour carries out. The constructors fill
 * only the fields their kind of task needs and leave the rest at their defaults. Save writes the
 * fields under fixed keys and Load matches the same keys in any order, so the two must be changed
 * together.
 */
#include "Game/AI/Behaviour/Order.h"

#include "Game/EntityExtenders/EntityReference.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Debug.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

namespace {

string Text(const char* text) { return text ? string(text) : string(); }

// Zero is allowed; a value below it makes the reader fail with the key in the message.
float ReadRadius(xIo::xSdl::eReader& reader, const char* key) {
    const float radius = reader.ReadDistance(key);
    if (radius < 0.0f) reader.Fail(string("\"") + key + "\" must not be negative");
    return radius;
}

}  // namespace

Order::Order() = default;

Order::Order(const char* id, xEntity::eEntity* target) : m_id(Text(id)), m_target(target) {}

// The parameters run internal, external, but the members are declared the other way round, and the
// initialisers follow the declaration.
Order::Order(const char* id, xEntity::eEntity* target, float internalRadius, float externalRadius)
    : m_id(Text(id)), m_target(target), m_externalRadius(externalRadius), m_internalRadius(internalRadius) {}

Order::Order(const char* id, const char* pathName, bool aggressive)
    : m_id(Text(id)), m_pathName(Text(pathName)), m_isAggressive(aggressive) {}

Order::Order(const Order& other) = default;
Order& Order::operator=(const Order& other) = default;
Order::~Order() = default;

// Radii are compared exactly, without a tolerance. Two orders whose targets are both empty count
// as equal there, even if one of them lost its entity.
bool Order::operator==(const Order& o) const {
    return m_id == o.m_id && m_pathName == o.m_pathName && m_target.Get() == o.m_target.Get() && m_position == o.m_position &&
           m_externalRadius == o.m_externalRadius && m_internalRadius == o.m_internalRadius && m_isAggressive == o.m_isAggressive;
}

void Order::Save(xIo::xSdl::eWriter& writer) const {
    writer["id"] << m_id << xIo::xSdl::endl;
    writer["path_name"] << m_pathName << xIo::xSdl::endl;
    // The key is left out without a target, since there is no entity id to store.
    if (m_target.Get()) Utility::StoreEntityId(writer, "target_id", m_target.Get());
    writer["position"] << m_position.x << m_position.y << xIo::xSdl::endl;
    writer["external_radius"] << m_externalRadius << xIo::xSdl::endl;
    writer["internal_radius"] << m_internalRadius << xIo::xSdl::endl;
    // The key is spelled with one "g" here and in Load; changing it in one place would lose the
    // flag of saved orders.
    writer["isagressive"] << m_isAggressive << xIo::xSdl::endl;
}

// A key that is absent leaves its field as it was, so the order being loaded into supplies the
// defaults.
void Order::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        // Assumes a known key, whose value is read below; the last branch takes it back.
        item.consumed = 1;
        if (key == "id") {
            reader >> m_id;
        } else if (key == "path_name") {
            reader >> m_pathName;
        } else if (key == "target_id") {
            xEntity::eEntity* target = Utility::ReadEntityReference(reader);
            if (!target)
                xDebug::Warning(1, "ai/behaviour/StrategyData", 132, "Attacker::Order: target entity not found.");
            // A target that was not found is null here and empties the link, so an earlier target
            // does not survive the load.
            if (target != m_target.Get()) m_target.Set(target);
        } else if (key == "position") {
            m_position = Utility::ReadFinitePoint2(reader, "position");
        } else if (key == "external_radius") {
            m_externalRadius = ReadRadius(reader, "external_radius");
        } else if (key == "internal_radius") {
            m_internalRadius = ReadRadius(reader, "internal_radius");
        } else if (key == "isagressive") {
            reader >> m_isAggressive;
        } else {
            // "center" (older saves) and anything else are passed over whole.
            item.consumed = 0;
        }
    });
}

}  // namespace Game::AI
