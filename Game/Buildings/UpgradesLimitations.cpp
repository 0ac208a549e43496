/*
 * Holds the mission's level caps in one map keyed by raw building type and carries them to and
 * from the saved form. LoadIt reads a type name, then hands the nested block to the entry's own
 * Load; Store writes the same nesting back in key order. The lookups all answer from that map but
 * treat an unlisted type differently, so callers choose between a number and an exception.
 */
#include "Game/Buildings/UpgradesLimitations.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

void BuildingUpgradeLimitation::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named() || it.Token() != "max_up_level") return;
        it.consumed = 1;
        reader >> maxUpLevel;
    });
}

void BuildingUpgradeLimitation::Save(xIo::xSdl::eWriter& writer) const {
    writer["max_up_level"] << maxUpLevel << xIo::xSdl::endl;
}

UpgradesLimitations* UpgradesLimitations::Get() { return Utility::FindSceneExtender<UpgradesLimitations>(); }

const xScene::eExtender::eIR_Info& UpgradesLimitations::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<UpgradesLimitations>();
}

bool UpgradesLimitations::HasLimitation(const xEntity::eEntity* entity) const {
    return entity && HasLimitation(entity->RawId());
}

int UpgradesLimitations::GetMaxUpLevel(const xEntity::eEntity* entity) const {
    // A null entity gives 0, below even the base level 1, so it does not read as "no cap".
    return entity ? GetMaxUpLevel(entity->RawId()) : 0;
}

int UpgradesLimitations::GetMaxUpLevel(const xEntity::xRaw::eId& type) const {
    const auto found = m_limits.find(type);
    // INT_MAX lets callers compare a level directly with the result, but adding to it would
    // overflow.
    return found == m_limits.end() ? INT_MAX : found->second.maxUpLevel;
}

const BuildingUpgradeLimitation& UpgradesLimitations::GetLimitation(const xEntity::xRaw::eId& type) const {
    const auto found = m_limits.find(type);
    if (found == m_limits.end()) throw ENoLimitation(type);
    return found->second;
}

// operator[] creates the entry when the type is new, so setting a value also makes HasLimitation
// true.
void UpgradesLimitations::SetMaxUpLevel(const xEntity::xRaw::eId& type, int value) { m_limits[type].maxUpLevel = value; }

void UpgradesLimitations::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xScene::eExtender::Store(writer, prototype);
    for (const auto& [type, limitation] : m_limits) {
        writer.begb("upgrade");
        writer << type.Text();
        writer.begb("lim");
        limitation.Save(writer);
        writer.endbl();
        writer.endbl();
    }
}

void UpgradesLimitations::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (it.Named() && it.Token() == "upgrade") {
        it.consumed = 1;
        it.reader.ListItem();
        xIo::xSdl::eReader& reader = it.reader;
        std::string name;
        reader >> name;
        // The name is tested before the map is indexed, because operator[] would create an entry
        // for it.
        if (name.empty()) reader.Fail("an upgrade limitation names no building type");
        // A second block for the same type updates the same entry. A new entry whose block has no
        // "lim" keeps the default 0.
        BuildingUpgradeLimitation& limitation = m_limits[xEntity::xRaw::eId(name)];
        reader.Walk([&](xIo::xSdl::eReaderIterator& inner) {
            if (!inner.Named() || inner.Token() != "lim") return;
            inner.consumed = 1;
            limitation.Load(reader);
        });
    }
    xScene::eExtender::LoadIt(it);
}

}  // namespace Game
